// SPDX-License-Identifier: MIT
// Accessibility: every control of every window and dialog has a name that
// QAccessible reports, the tree reports its rows, columns and cells, every
// command can be reached from the keyboard, and the rows' texts stay
// readable (contrast of at least 4.5:1) under light, dark and high-contrast
// palettes.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <functional>

#include "app/gui/about_dlg.h"
#include "app/gui/commands.h"
#include "app/gui/dlg_account.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_choose_book.h"
#include "app/gui/dlg_duplicates.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/dlg_merge.h"
#include "tests/gui/gui_test_support.h"

namespace orv::test {

using namespace orv::gui;

namespace {

// The roles of controls a user operates; each needs a name.
bool IsControl(QAccessible::Role role) {
    // Roles that fall to the default, such as labels and panes, are not asked for a name, but
    // Unnamed still walks through them to the controls inside.
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::SpinBox:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::List:
        case QAccessible::Slider:
        case QAccessible::PageTabList:
        case QAccessible::Button: return true;
        default: return false;
    }
}

// The controls under `root` that report no name, as "class objectName".
QStringList Unnamed(QWidget* root) {
    QStringList found;
    // The walk calls itself, which a plain lambda held in auto cannot do by name, hence the
    // std::function. It captures by reference, which holds because it runs only while this
    // function does.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // An invisible node ends its branch, children included, so the controls on a hidden page
        // are not checked. A null node is one for which Qt has no interface.
        if (!node || node->state().invisible) return;
        if (IsControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
            // An interface need not stand for a QObject, so the report falls back to "?" and an
            // empty object name.
            const QObject* object = node->object();
            found << QStringLiteral("%1 %2 (role %3)")
                         .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
                              object ? object->objectName() : QString())
                         .arg(int(node->role()));
        }
        // Cells and items of views are named by their texts; the view itself counts.
        if (node->role() == QAccessible::Table || node->role() == QAccessible::Tree ||
            node->role() == QAccessible::List)
            return;
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return found;
}

// Relative luminance as WCAG defines it: the sRGB channels are made linear, then weighted by how
// bright the eye finds them. The weights add up to 1, so black gives 0 and white 1. A grey of 0x1e
// is 30/255 = 0.118, which becomes about 0.013.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The WCAG contrast ratio, the same whichever colour comes first. Black on white gives (1 + 0.05)
// / (0 + 0.05) = 21, and two equal colours give 1; the 0.05 also keeps the divisor above zero.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `rect` of `image`: its most common colour is
// the background, the pixel farthest from it the text.
double TextContrast(const QImage& image, const QRect& rect) {
    // Alpha is forced to opaque so that pixels differing in nothing else count as one colour. The
    // rectangle has to lie inside the image, which the caller sees to by intersecting the two.
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    // Starting below zero makes the first colour count whatever its number. Between two equally
    // common colours the one visited first stays.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    // 1.0 is the ratio of a colour to itself, so a rectangle where no text was drawn returns 1 and
    // fails the caller's limit. Smoothed edges of letters lie between text and background, and
    // taking the maximum passes over them.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) best = std::max(best, Contrast(it.key(), background));
    return best;
}

// Takes the row names of rowTextsAreReadable_data. Only "light" and "dark" are looked for, so any
// other name gets the high-contrast colours.
QPalette MakePalette(const QString& name) {
    if (name == QLatin1String("light")) return QApplication::style()->standardPalette();
    QPalette palette;
    const bool dark = name == QLatin1String("dark");
    // The dark text 0xdc on the base 0x1e comes to about 12:1, and white on the dark highlight to
    // about 8.5:1, so the rows have room above 4.5 unless the tree draws in other colours.
    const QColor window = dark ? QColor(0x2d, 0x2d, 0x30) : QColor(Qt::black);
    const QColor base = dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(Qt::black);
    const QColor text = dark ? QColor(0xdc, 0xdc, 0xdc) : QColor(Qt::white);
    const QColor highlight = dark ? QColor(0x26, 0x4f, 0x78) : QColor(0x1a, 0xeb, 0xff);
    const QColor highlighted = dark ? QColor(Qt::white) : QColor(Qt::black);
    // Active and inactive get the same colours, so the measured contrast does not hang on whether
    // the test's window is the active one when it is drawn.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlighted);
    }
    return palette;
}

}  // namespace

// The tests share one saved book, and those that need a window start a program of their own on it
// with fresh settings and prompts, so no window state passes from one to the next.
class TestGuiAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the book that initTestCase saves; it lies in m_dir and goes with that folder.
    QString m_book;

private slots:
    void initTestCase() {
        // Comes first because a failure here returns from initTestCase, and Qt Test then runs none
        // of the tests, instead of measuring rows without readable glyphs.
        GUI_REQUIRE_FONT();
        m_dir = std::make_unique<QTemporaryDir>();
        m_book = m_dir->filePath(QStringLiteral("book.xml"));
        // Ann has an address and an event, Bo has neither. That gives the four rows
        // treeReportsRowsColumnsAndCells counts, so a change here has to be carried over there.
        QVERIFY(SaveBook(m_book, [](orv::ContactBook& book) {
            orv::Contact ann("Ann", "Lee", "ann@example.org");
            orv::Address address;
            address.name_or_number = "12";
            address.street = "High Street";
            address.town = "Leeds";
            ann.m_addresses.push_back(address);
            ann.m_events.push_back(MakeEvent("Birthday", 1985, 3, 14, 12, 0, "cake"));
            book[1] = ann;
            book[2] = orv::Contact("Bo", "Berg", "bo@example.org");
        }));
    }

    // The names must match the strings compared in everyControlHasAName: one that matches none
    // leaves the dialog null and checks the main frame, which is how "main window" works.
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"main window", "contact editor", "event editor", "address editor", "account",
                                 "choose book", "about", "duplicates", "merge"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlHasAName() {
        QFETCH(QString, window);
        // Set up before the program, which would otherwise start with the settings of whoever runs
        // the test. The hooks also come before it, as it keeps using them until it is destroyed.
        TempSettings settings;
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.started);
        // Names and organisations that differ, so that the merge offers its choices.
        orv::Contact ann("Ann", "Lee", "ann@example.org"), other("ann", "lee", "ann@example.org");
        ann.change_card().m_org = "Acme";
        other.change_card().m_org = "Acme Ltd";
        // Declared after the two contacts and so destroyed before them, since the merge dialog is
        // given pointers to both.
        std::unique_ptr<QWidget> dialog;
        if (window == QLatin1String("contact editor")) dialog = std::make_unique<CDlgEdit>(QStringLiteral("Edit"));
        if (window == QLatin1String("event editor")) dialog = std::make_unique<CDlgEvent>();
        if (window == QLatin1String("address editor")) dialog = std::make_unique<CDlgAddress>(QStringLiteral("Change"));
        if (window == QLatin1String("account")) dialog = std::make_unique<CDlgAccount>();
        if (window == QLatin1String("choose book"))
            dialog = std::make_unique<CDlgChooseBook>(QStringLiteral("dav.example.org"),
                                                      QList<sync::FoundAddressBook>{{}, {}});
        if (window == QLatin1String("about")) dialog = std::make_unique<CAboutDlg>();
        if (window == QLatin1String("duplicates"))
            dialog = std::make_unique<CDlgDuplicates>(QStringList{"1 Ann Lee, 2 ann lee: name ann lee"});
        if (window == QLatin1String("merge")) {
            auto merge = std::make_unique<CDlgMerge>(
                std::vector<std::pair<quint32, const orv::Contact*>>{{1, &ann}, {2, &other}});
            // Without these groups the name check would pass with no choices to look at. It is
            // done before the move because a QWidget pointer no longer reaches the members.
            QVERIFY(merge->m_groupName && merge->m_groupOrganisation);
            dialog = std::move(merge);
        }
        QWidget* shown = dialog ? dialog.get() : static_cast<QWidget*>(program.frame());
        shown->show();
        // Unnamed skips invisible nodes, so a window not yet shown would pass with nothing
        // examined.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList unnamed = Unnamed(shown);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    }

    void treeReportsRowsColumnsAndCells() {
        TempSettings settings;
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.started);
        // Qt keeps the interface in its own cache and owns it, so the test does not delete it.
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&program.tree());
        QVERIFY(tree);
        QAccessibleTableInterface* table = tree->tableInterface();
        QVERIFY2(table, "the tree offers no table interface");
        QCOMPARE(table->columnCount(), 4);
        // Two contacts, Ann's address and birthday rows shown under her.
        QCOMPARE(table->rowCount(), 4);
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < 4; ++column) {
                // A missing cell is written down as text rather than skipped, so the list keeps
                // its 16 entries and the comparison points at the right place.
                QAccessibleInterface* cell = table->cellAt(row, column);
                cells << (cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>"));
            }
        // Four cells to a row, read row by row: Ann, her address, her birthday, Bo. The empty
        // strings are columns a row leaves blank, such as the fourth of a contact.
        QCOMPARE(cells, (QStringList{"Contact", "Ann.Lee", "ann@example.org", "", "Address", "12", "High Street",
                                     "Leeds", "Birthday", "12:00 Thursday, March 14, 1985", "cake", "", "Contact",
                                     "Bo.Berg", "bo@example.org", ""}));
    }

    void everyCommandIsReachableFromTheKeyboard() {
        // Reads the command table itself, so no program is started. A command passes with a
        // shortcut key or with an ampersand in its text, which Qt turns into the letter to press
        // with Alt.
        for (const CommandDef& def : CommandTable())
            QVERIFY2(!def.keys.isEmpty() || QString::fromLatin1(def.text).contains(QRegularExpression("&[^&]")),
                     def.text);
    }

    void rowTextsAreReadable_data() {
        QTest::addColumn<QString>("palette");
        for (const char* name : {"light", "dark", "high contrast"}) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void rowTextsAreReadable() {
        QFETCH(QString, palette);
        TempSettings settings;
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.started);
        CColumnTreeCtrl& tree = program.tree();
        // Set on the tree alone; the rest of the window keeps the application's palette.
        tree.setPalette(MakePalette(palette));
        tree.setFocus();
        const QModelIndex first = tree.model()->index(0, 0);
        // Without a parent index this is the second top-level row, the other contact, and not a
        // child of the first.
        const QModelIndex second = tree.model()->index(1, 0);
        tree.setCurrentIndex(first);
        // Clearing first leaves one row highlighted, so the second one shows the plain colours
        // that are measured against it.
        tree.selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QApplication::processEvents();
        // The viewport is grabbed without the header because visualRect counts from the viewport's
        // corner.
        const QImage image = tree.viewport()->grab().toImage();
        for (const auto& [index, what] : {std::pair{first, "highlighted row"}, std::pair{second, "plain row"}}) {
            // The intersection keeps TextContrast within the image. A row scrolled out of view
            // leaves an empty rectangle and fails on the next line.
            const QRect rect = tree.visualRect(index).intersected(image.rect());
            QVERIFY2(!rect.isEmpty(), what);
            const double contrast = TextContrast(image, rect);
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(what)).arg(contrast)));
        }
    }
};

}  // namespace orv::test

// The class is declared in this source file, so moc's output is included after it.
QTEST_MAIN(orv::test::TestGuiAccess)

#include "tst_gui_access.moc"
