// SPDX-License-Identifier: MIT
// What the contact tree draws in the running program, read back from the
// grabbed widget: every row in view shows its texts after every kind of
// change.

#include "tests/gui/gui_test_support.h"

#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"

#include <QClipboard>
#include <QToolButton>

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <cmath>

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

// A contact with two addresses and two events, and others after it.
void Book(orv::ContactBook& book, int contacts) {
    orv::Contact& first = book[1];
    first = orv::Contact("Ada", "Quist", "ada@example.org");
    first.m_addresses.push_back({"4", "Elm Row", "Leith", "", "EH6", ""});
    first.m_addresses.push_back({"9", "Kirk Wynd", "Crail", "", "KY10", ""});
    first.m_events.push_back(MakeEvent("Birthday", 1970, 1, 2, 0, 0, "cake"));
    first.m_events.push_back(MakeEvent("Gig", 2025, 6, 21, 20, 0, "Pavilion"));
    for (int i = 2; i <= contacts; ++i) {
        orv::Contact& c = book[quint32(i)];
        c = orv::Contact("Bo", "Lee" + std::to_string(i), "bo" + std::to_string(i) + "@example.org");
        c.m_events.push_back(MakeEvent("Birthday", 1980, 3, 4, 0, 0, "tea"));
    }
}

// The rows in view whose texts do not show: "<row> col <n>" for each cell
// that has a text and no drawn pixel that stands out from its fill.
QStringList UndrawnCells(CColumnTreeCtrl& tree) {
    QApplication::processEvents();
    const QImage shot = tree.viewport()->grab().toImage();
    const QRect view = tree.viewport()->rect();
    QStringList undrawn;
    int shown = 0;
    const auto check = [&](auto&& self, const CColumnTreeItem& item, const QString& name) -> void {
        const QRect rect = tree.visualItemRect(item);
        if (rect.isValid() && view.contains(rect)) {
            ++shown;
            const QRect label = tree.GetLabelRect(item);
            const QColor fill = tree.IsHighlighted(item) ? CColumnTreeCtrl::HighlightColor(tree.palette())
                                                         : tree.palette().color(QPalette::Base);
            int left = label.left();
            int right = 0;
            for (int col = 0; col < tree.GetColumnCount(); ++col) {
                right += tree.GetColumnWidth(col);
                const QString text = tree.GetItemText(item, col).value_or(QString());
                int ink = 0;
                // Inside the cell's padding, clear of the grid at its end and bottom.
                for (int y = label.top() + 2; y < label.bottom() - 1 && y < shot.height(); ++y)
                    for (int x = left + 2; x < right - 3 && x < shot.width(); ++x) {
                        const QColor c(shot.pixel(x, y));
                        ink += std::abs(c.lightness() - fill.lightness()) > 80;
                    }
                if (!text.trimmed().isEmpty() && right - left > 20 && ink == 0)
                    undrawn << QStringLiteral("%1 col %2 (%3)").arg(name).arg(col).arg(text);
                left = right;
            }
        }
        if (tree.isExpanded(item))
            for (int c = 0; c < item.childCount(); ++c)
                self(self, item.child(c), QStringLiteral("%1.%2").arg(name).arg(c));
    };
    for (int r = 0; r < tree.topLevelItemCount(); ++r) check(check, tree.topLevelItem(r), QString::number(r));
    if (shown == 0 && tree.topLevelItemCount() > 0) undrawn << QStringLiteral("no row in view");
    return undrawn;
}

std::function<int(CDialog&)> TypeContact(QString first, QString last) {
    return [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgEdit&>(d);
        dlg.m_editFirst->setText(first);
        dlg.m_editLast->setText(last);
        return IDOK;
    };
}

std::function<int(CDialog&)> AnEvent() {
    return [](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgEvent&>(d);
        dlg.m_comboType->setCurrentIndex(dlg.m_comboType->findText(QStringLiteral("Meeting")));
        return IDOK;
    };
}

// A dark palette as a style sheet leaves it: dark backgrounds and light
// texts, the shades of the light palette (Light, Mid) unchanged.
QPalette DarkPalette() {
    QPalette p = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        p.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
        p.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x20));
        p.setColor(group, QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(group, role, QColor(0xe8, 0xe8, 0xe8));
        p.setColor(group, QPalette::Highlight, QColor(0x3d, 0x6f, 0xb4));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

// Relative luminance and contrast ratio as WCAG defines them.
double Luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a) + 0.05, y = Luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

// Sets the application's palette for the object's lifetime.
class PaletteFor {
public:
    explicit PaletteFor(const QPalette& palette) : m_before(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteFor() { QApplication::setPalette(m_before); }

private:
    QPalette m_before;
};

const QByteArray kCard =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:pasted-1\r\nFN:Cy Pasted\r\nN:Pasted;Cy;;;\r\n"
    "EMAIL:cy@example.org\r\nEND:VCARD\r\n";

#define ALL_DRAWN(tree)                                                              \
    do {                                                                             \
        const QStringList undrawn = UndrawnCells(tree);                              \
        QVERIFY2(undrawn.isEmpty(), qPrintable(undrawn.join(QStringLiteral("; ")))); \
    } while (false)

class TestGuiDrawing : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }

    // Each change leaves every row in view with its texts, not only the
    // rows the change touched.
    void everyRowShowsItsTextsAfterAChange_data() {
        QTest::addColumn<int>("contacts");
        QTest::addColumn<QString>("change");
        for (const int contacts : {3, 10000}) {
            for (const char* change : {"delete address", "add event", "paste", "add contact", "delete last contact",
                                       "delete first contact", "undo delete"})
                QTest::addRow("%s, %d contacts", change, contacts) << contacts << QString::fromLatin1(change);
        }
    }
    void everyRowShowsItsTextsAfterAChange() {
        QFETCH(int, contacts);
        QFETCH(QString, change);
        const QString path = m_dir.filePath(QStringLiteral("book%1.xml").arg(contacts));
        if (!QFile::exists(path)) QVERIFY(SaveBook(path, [&](orv::ContactBook& book) { Book(book, contacts); }));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.active);
        program.frame()->resize(1500, 600);  // the tree beside the panes as wide as it was alone
        CColumnTreeCtrl& tree = program.tree();
        ALL_DRAWN(tree);

        const auto click = [&](const CColumnTreeItem& item) {
            tree.scrollTo(item.index());
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, tree.visualItemRect(item).center().y()));
        };
        if (change == "delete address") {
            click(tree.topLevelItem(0).child(0));
            QTest::keyClick(&tree, Qt::Key_Delete);
        } else if (change == "add event") {
            click(tree.topLevelItem(0).child(1));
            hooks.modalAnswers.push_back(AnEvent());
            program.Command(ID_ADD_EVENT);
        } else if (change == "paste") {
            click(tree.topLevelItem(0));
            QGuiApplication::clipboard()->setText(QString::fromUtf8(kCard));
            QApplication::processEvents();
            program.Command(ID_EDIT_PASTE);
        } else if (change == "add contact") {
            click(tree.topLevelItem(0).child(2));
            hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Aaron"), QStringLiteral("Aardvark")));
            program.Command(ID_ADD_CONTACT);
        } else if (change == "delete last contact") {
            click(tree.topLevelItem(tree.topLevelItemCount() - 1));
            QTest::keyClick(&tree, Qt::Key_Delete);
        } else if (change == "delete first contact") {
            click(tree.topLevelItem(0));
            QTest::keyClick(&tree, Qt::Key_Delete);
        } else if (change == "undo delete") {
            click(tree.topLevelItem(0));
            QTest::keyClick(&tree, Qt::Key_Delete);
            program.Command(ID_EDIT_UNDO);
        }
        QCOMPARE(program.doc()->GetUndoStack().count(), 1);
        ALL_DRAWN(tree);
        // Once more after the caret moves on, as a user goes on working.
        QTest::keyClick(&tree, Qt::Key_Down);
        ALL_DRAWN(tree);
    }

    // Lines and tool bar images are drawn from the palette: in a light and
    // a dark one alike the grid is a faint line, never brighter than the
    // texts, and every image stands out from the tool bar.
    void linesAndIconsFollowThePalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void linesAndIconsFollowThePalette() {
        QFETCH(bool, dark);
        const PaletteFor palette(dark ? DarkPalette() : QApplication::palette());
        const QString path = m_dir.filePath(QStringLiteral("book3.xml"));
        if (!QFile::exists(path)) QVERIFY(SaveBook(path, [&](orv::ContactBook& book) { Book(book, 3); }));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.active);
        program.frame()->resize(1500, 600);  // the tree beside the panes as wide as it was alone
        QApplication::processEvents();

        // The bottom line of a row, left of its label where no cell covers it.
        CColumnTreeCtrl& tree = program.tree();
        ALL_DRAWN(tree);
        const QImage shot = tree.viewport()->grab().toImage();
        const QColor base = tree.palette().color(QPalette::Base);
        const QColor text = tree.palette().color(QPalette::Text);
        const CColumnTreeItem row = tree.topLevelItem(0).child(0);
        const QColor line(shot.pixel(tree.GetLabelRect(row).left() - 4, tree.visualItemRect(row).bottom()));
        QVERIFY2(Contrast(line, base) > 1.1, qPrintable(line.name()));
        QVERIFY2(Contrast(line, base) < Contrast(text, base) / 2,
                 qPrintable(QStringLiteral("line %1 on %2, text %3").arg(line.name(), base.name(), text.name())));

        // Every button enabled: a contact row highlighted, a card to paste.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          QPoint(300, tree.visualItemRect(tree.topLevelItem(0)).center().y()));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(kCard));
        QApplication::processEvents();
        // An eighth of each image's square at least stands out from the bar
        // (3:1, as asked of graphics that carry meaning).
        int checked = 0;
        for (QAction* action : program.frame()->m_wndToolBar.actions()) {
            if (action->isSeparator()) continue;
            QVERIFY2(action->isEnabled(), qPrintable(action->toolTip()));
            auto* button = qobject_cast<QToolButton*>(program.frame()->m_wndToolBar.widgetForAction(action));
            QVERIFY(button);
            const QImage image = button->grab().toImage();
            const QColor bar(image.pixel(0, 0));
            const QSize icon = button->iconSize();
            const QRect square(QPoint((image.width() - icon.width()) / 2, (image.height() - icon.height()) / 2), icon);
            int standing = 0;
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    standing += Contrast(QColor(image.pixel(x, y)), bar) >= 3.0;
            QVERIFY2(standing * 8 >= square.width() * square.height(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels stand out from %4")
                                    .arg(action->toolTip())
                                    .arg(standing)
                                    .arg(square.width() * square.height())
                                    .arg(bar.name())));
            ++checked;
        }
        QVERIFY(checked >= 8);
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiDrawing)
#include "tst_gui_drawing.moc"
