// SPDX-License-Identifier: MIT
// Printing the address list: File > Print to a PDF file and Print Preview,
// read back with pdftotext: every field of a contact, blocks that stay on
// their page, columns, the header and "N of M", the find and the selection,
// and the choice between the list and the tree in both dialogs.

#include "tests/gui/gui_test_support.h"
#include "tests/gui/pdf_text.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>

#include "interchange/names.h"

namespace orv::test {
namespace {

const QString kSample = QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml");

// The sample book's contacts by last name, in its order.
const QStringList kSampleLastNames = {"Quist", "Okafor", "Bellandi", "Vasquez", "Lindqvist", "Durand"};

// Contact i has words of its own in every field: "First7", "mail7@example.org",
// "Street7", "Code7", "Town7", "Event7"; every fifth has a note of three
// lines ending in "more7", so that blocks differ in height.
void NumberedContacts(orv::ContactBook& book, int count) {
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        orv::Contact& c = book[quint32(i)];
        c = orv::Contact("First" + n, "Last", "mail" + n + "@example.org");
        c.m_addresses.push_back({n, "Street" + n, "Town" + n, "", "Code" + n, ""});
        c.m_events.push_back(MakeEvent("Gig", 2025, 1, 1 + i % 28, 20, 0, "Event" + n));
        if (i % 5 == 0) c.m_note = "A note\nof three lines\nmore" + n;
    }
}

QStringList MarkersOf(int i) {
    const QString n = QString::number(i);
    QStringList words{"First" + n, "mail" + n + "@example.org", "Street" + n, "Code" + n, "Town" + n, "Event" + n};
    if (i % 5 == 0) words << "more" + n;
    return words;
}

QString Text(const QList<QStringList>& pages) {
    QStringList all;
    for (const QStringList& page : pages) all << page;
    return all.join(QLatin1Char('\n'));
}

class TestGuiAddressList : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Prints with the print dialog's answer and returns the PDF's path.
    QString Print(Hooks& hooks, const Program& program, const QString& name, PrintLayout layout,
                  QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::AllPages) {
        const QString pdf = m_dir->filePath(name + QStringLiteral(".pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, layout, range));
        program.Command(ID_FILE_PRINT);
        return pdf;
    }

    // The number of pages Print Preview shows.
    static int PreviewPages(Hooks& hooks, const Program& program) {
        int pages = -1;
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            preview->updatePreview();
            pages = preview->pageCount();
            return int(QDialog::Accepted);
        });
        program.Command(ID_FILE_PRINT_PREVIEW);
        return pages;
    }

    static void SetPaper(Hooks& hooks, const Program& program, QPageSize::PageSizeId paper,
                         QPageLayout::Orientation orientation) {
        hooks.qtAnswers.push_back([=](QDialog& dialog) {
            QPrinter* printer = static_cast<QPageSetupDialog&>(dialog).printer();
            printer->setPageSize(QPageSize(paper));
            printer->setPageOrientation(orientation);
            return int(QDialog::Accepted);
        });
        program.Command(ID_FILE_PRINT_SETUP);
    }

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: install poppler-utils (scripts/deps.sh test does)");
        m_settings = std::make_unique<TempSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    // One contact with every field prints every one of them, labelled, with
    // the dates as the tree shows them, under the book's name.
    void everyFieldOfAContact() {
        const QString path = m_dir->filePath(QStringLiteral("every.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            orv::Contact& c = book[1];
            c = orv::Contact("Kim", "Park", "kim@home.example");
            c.m_email_kind = "home";
            c.m_emails.push_back({"work", "kim.park@work.example"});
            c.m_phones.push_back({"cell", "+44 7700 900123"});
            c.m_phones.push_back({"", "0113 496 0000"});
            c.m_addresses.push_back({"Flat 3", "Harbour Street", "Whitby", "North Yorkshire", "YO21 3PU",
                                     "United Kingdom", "home", "PO Box 12"});
            c.m_events.push_back(MakeEvent("Birthday", 1604, 4, 13, 0, 0, "no year"));
            c.m_events.push_back(MakeEvent("Meeting", 2025, 2, 3, 9, 30, "Review\nRoom 4"));
            c.m_note = "Prefers e-mail\nNever on Sundays";
            interchange::set_name_parts(c, {"Dr.", "Kim", "Lee", "Park", "Jr.", "Kim the Great"});
        }));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);
        // The address list is what Print prints unless the tree is chosen.
        PrintLayout offered = PrintLayout::Tree;
        const QString pdf = m_dir->filePath(QStringLiteral("every.pdf"));
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            if (auto* contents = dialog.findChild<CPrintOptions*>()) offered = contents->GetLayout();
            return PrintTo(pdf, PrintLayout::AddressList)(dialog);
        });
        program.Command(ID_FILE_PRINT);
        QCOMPARE(offered, PrintLayout::AddressList);
        const QList<QStringList> pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].join(QLatin1Char('\n')), QStringList({
                                                                   "every.xml 1 contact",
                                                                   "Kim the Great",
                                                                   "Name Dr. Kim Lee Park Jr.",
                                                                   "E-mail (home) kim@home.example",
                                                                   "E-mail (work) kim.park@work.example",
                                                                   "Phone (cell) +44 7700 900123",
                                                                   "Phone 0113 496 0000",
                                                                   "Address (home) PO Box 12",
                                                                   "Flat 3 Harbour Street",
                                                                   "YO21 3PU Whitby",
                                                                   "North Yorkshire",
                                                                   "United Kingdom",
                                                                   "Birthday April 13",
                                                                   "no year",
                                                                   "Meeting 09:30 Monday, February 03, 2025",
                                                                   "Review",
                                                                   "Room 4",
                                                                   "Note Prefers e-mail",
                                                                   "Never on Sundays",
                                                                   "1 of 1",
                                                               })
                                                       .join(QLatin1Char('\n')));
    }

    // A book of several pages on each paper: as many pages as the preview
    // shows, "N of M" at the foot of each, the book's name at the head, every
    // contact once and whole in one column of one page, two columns where
    // the paper is wide enough.
    void pagesAndColumns_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("columns");
        QTest::newRow("A4") << int(QPageSize::A4) << int(QPageLayout::Portrait) << 2;
        QTest::newRow("Letter") << int(QPageSize::Letter) << int(QPageLayout::Portrait) << 2;
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << int(QPageLayout::Landscape) << 2;
        QTest::newRow("A5") << int(QPageSize::A5) << int(QPageLayout::Portrait) << 1;
    }
    void pagesAndColumns() {
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(int, columns);
        constexpr int kContacts = 150;
        const QString path = m_dir->filePath(QStringLiteral("numbered.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { NumberedContacts(book, kContacts); }));
        Hooks hooks;
        Program program(hooks, {path});
        SetPaper(hooks, program, QPageSize::PageSizeId(paper), QPageLayout::Orientation(orientation));
        const QString pdf = Print(hooks, program, QStringLiteral("numbered"), PrintLayout::AddressList);

        const QList<QStringList> lines = PdfPages(pdf);
        QVERIFY2(lines.size() >= 3, qPrintable(QString::number(lines.size())));
        QCOMPARE(PreviewPages(hooks, program), int(lines.size()));
        for (int p = 0; p < lines.size(); ++p) {
            QCOMPARE(lines[p].constFirst(), QStringLiteral("numbered.xml 150 contacts"));
            QCOMPARE(lines[p].constLast(), QStringLiteral("%1 of %2").arg(p + 1).arg(lines.size()));
        }

        const QList<PdfPage> pages = PdfWords(pdf);
        QCOMPARE(pages.size(), lines.size());
        // The columns begin where the names do.
        QSet<int> lefts;  // in whole points
        for (const PdfPage& page : pages)
            for (const PdfWord& word : page.words)
                if (word.text.startsWith(QLatin1String("First"))) lefts.insert(int(word.x));
        QList<int> columnLefts = lefts.values();
        std::sort(columnLefts.begin(), columnLefts.end());
        // Where each word is: its page and its column.
        QHash<QString, std::pair<int, int>> where;
        for (int p = 0; p < pages.size(); ++p)
            for (const PdfWord& word : pages[p].words) {
                QVERIFY2(!where.contains(word.text) || !word.text.startsWith(QLatin1String("First")),
                         qPrintable(word.text + QStringLiteral(" is printed twice")));
                const auto column = std::upper_bound(columnLefts.begin(), columnLefts.end(), int(word.x));
                where.insert(word.text, {p, int(column - columnLefts.begin())});
            }
        for (int i = 1; i <= kContacts; ++i) {
            const QStringList markers = MarkersOf(i);
            QVERIFY2(where.contains(markers[0]), qPrintable(markers[0]));
            for (const QString& marker : markers)
                QVERIFY2(where.value(marker, {-1, -1}) == where.value(markers[0]),
                         qPrintable(marker + QStringLiteral(" is not in the column of ") + markers[0]));
        }
        QCOMPARE(lefts.size(), columns);
    }

    // A block taller than a column is the one that is split: it goes on in
    // the next column under its name and "(continued)", every line once and
    // in order, and the next contact follows it.
    void blockTallerThanAColumn() {
        const QString path = m_dir->filePath(QStringLiteral("tall.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            book[1] = orv::Contact("Ann", "Before", "ann@example.org");
            orv::Contact& tall = book[2];
            tall = orv::Contact("Tom", "Tall", "tom@example.org");
            std::string note;
            for (int i = 1; i <= 200; ++i) note += "line" + std::to_string(i) + " of the note\n";
            tall.m_note = note;
            book[3] = orv::Contact("Zed", "After", "zed@example.org");
        }));
        Hooks hooks;
        Program program(hooks, {path});
        SetPaper(hooks, program, QPageSize::A4, QPageLayout::Portrait);
        const QString pdf = Print(hooks, program, QStringLiteral("tall"), PrintLayout::AddressList);
        const QList<QStringList> pages = PdfDrawnLines(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));

        QStringList expected{"Ann Before", "E-mail ann@example.org", "Tom Tall", "E-mail tom@example.org"};
        for (int i = 1; i <= 200; ++i) expected << QStringLiteral("line%1 of the note").arg(i);
        expected << "Zed After"
                 << "E-mail zed@example.org";
        // The drawn lines without header and footer, the note's without
        // their label.
        QStringList content;
        int continued = 0;
        static const QRegularExpression pageNumber(QStringLiteral(R"(^\d+ of \d+$)"));
        for (const QStringList& page : pages)
            for (const QString& line : page) {
                if (line.startsWith(QLatin1String("tall.xml")) || pageNumber.match(line).hasMatch()) continue;
                if (line == QLatin1String("Tom Tall (continued)")) {
                    ++continued;
                    QVERIFY2(!content.isEmpty() && content.constLast().startsWith(QLatin1String("line")),
                             "a continuation follows a part of the note");
                    continue;
                }
                content << (line.startsWith(QLatin1String("Note ")) ? line.mid(5) : line);
            }
        QCOMPARE(content, expected);

        // Each column the note goes on to begins with a continuation.
        QSet<std::pair<int, bool>> columns;
        const QList<PdfPage> words = PdfWords(pdf);
        for (int p = 0; p < words.size(); ++p)
            for (const PdfWord& word : words[p].words)
                if (word.text.startsWith(QLatin1String("line"))) columns.insert({p, word.x >= words[p].width / 2});
        QVERIFY2(columns.size() >= 3, qPrintable(QString::number(columns.size())));
        QCOMPARE(continued, int(columns.size()) - 1);
    }

    // "Pages from 2 to 3" prints those pages as the whole printout has
    // them, in either layout; the preview goes on showing every page.
    void pageRange_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("address list") << int(PrintLayout::AddressList);
        QTest::newRow("tree") << int(PrintLayout::Tree);
    }
    void pageRange() {
        QFETCH(int, layout);
        const QString path = m_dir->filePath(QStringLiteral("range.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { NumberedContacts(book, 150); }));
        Hooks hooks;
        Program program(hooks, {path});
        const QList<QStringList> all = PdfPages(Print(hooks, program, QStringLiteral("all"), PrintLayout(layout)));
        QVERIFY2(all.size() >= 4, qPrintable(QString::number(all.size())));
        const QString pdf = m_dir->filePath(QStringLiteral("two.pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout(layout), QAbstractPrintDialog::PageRange, 2, 3));
        program.Command(ID_FILE_PRINT);
        QCOMPARE(PdfPages(pdf), all.mid(1, 2));
        QCOMPARE(PreviewPages(hooks, program), int(all.size()));
    }

    // What Print prints: the contacts the tree shows (the find honoured),
    // or with "Selection" the highlighted contacts (the caret's when it is
    // the only one); Selection is offered while there is a caret row. The
    // same in both layouts.
    void findAndSelection_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("caretContact");     // index in the tree; -1: no caret
        QTest::addColumn<int>("caretChild");       // -1: the contact's row
        QTest::addColumn<int>("alsoHighlighted");  // another contact's row highlighted too; -1: none
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QString>("subtitle");
        const int list = int(PrintLayout::AddressList);
        const int tree = int(PrintLayout::Tree);
        QTest::newRow("all") << QString() << -1 << -1 << -1 << false << list << kSampleLastNames << "6 contacts";
        QTest::newRow("found") << "lind" << -1 << -1 << -1 << false << list << QStringList{"Quist", "Lindqvist"}
                               << "2 contacts matching \u201clind\u201d";
        QTest::newRow("all, with a caret")
            << QString() << 2 << -1 << -1 << false << list << kSampleLastNames << "6 contacts";
        QTest::newRow("selection") << QString() << 2 << -1 << -1 << true << list << QStringList{"Bellandi"}
                                   << "1 selected contact";
        QTest::newRow("selection from an address row")
            << QString() << 1 << 0 << -1 << true << list << QStringList{"Okafor"} << "1 selected contact";
        QTest::newRow("selection among the found")
            << "lind" << 1 << -1 << -1 << true << list << QStringList{"Lindqvist"} << "1 selected contact";
        QTest::newRow("tree, found") << "lind" << -1 << -1 << -1 << false << tree << QStringList{"Quist", "Lindqvist"}
                                     << QString();
        QTest::newRow("selection of two highlighted")
            << QString() << 4 << 1 << 1 << true << list << QStringList{"Okafor", "Lindqvist"} << "2 selected contacts";
        QTest::newRow("tree, selection") << QString() << 3 << -1 << -1 << true << tree << QStringList{"Vasquez"}
                                         << QString();
    }
    void findAndSelection() {
        QFETCH(QString, find);
        QFETCH(int, caretContact);
        QFETCH(int, caretChild);
        QFETCH(int, alsoHighlighted);
        QFETCH(bool, selection);
        QFETCH(int, layout);
        QFETCH(QStringList, printed);
        QFETCH(QString, subtitle);
        Hooks hooks;
        Program program(hooks, {kSample});
        CColumnTreeCtrl& tree = program.tree();
        if (!find.isEmpty()) program.view()->SetFindText(find);
        tree.setCurrentIndex(QModelIndex());
        if (caretContact >= 0) {
            CColumnTreeItem row = tree.topLevelItem(caretContact);
            if (caretChild >= 0) row = row.child(caretChild);
            tree.setCurrentItem(row);
            if (alsoHighlighted >= 0) tree.SetHighlightedItems({row, tree.topLevelItem(alsoHighlighted)});
        }

        bool offered = false, radioShown = false;
        const QString pdf = m_dir->filePath(QStringLiteral("chosen.pdf"));
        QFile::remove(pdf);
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            auto& print = static_cast<QPrintDialog&>(dialog);
            offered = print.testOption(QAbstractPrintDialog::PrintSelection);
            // The dialog sets up its controls as it shows.
            dialog.show();
            if (auto* radio = dialog.findChild<QRadioButton*>(QStringLiteral("printSelection")))
                radioShown = !radio->isHidden() && radio->isEnabled();
            dialog.hide();
            return PrintTo(pdf, PrintLayout(layout),
                           selection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages)(dialog);
        });
        program.Command(ID_FILE_PRINT);
        QCOMPARE(offered, caretContact >= 0);
        QCOMPARE(radioShown, caretContact >= 0);

        const QList<QStringList> pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QString text = Text(pages);
        QStringList found;
        for (const QString& name : kSampleLastNames)
            if (text.contains(name)) found << name;
        QCOMPARE(found, printed);
        if (!subtitle.isEmpty()) QCOMPARE(pages[0].constFirst(), QStringLiteral("sample-contacts.xml ") + subtitle);
    }

    // The choice made in the print dialog holds for the preview, and the
    // preview's own field changes what it shows: the same pages as printing
    // that layout.
    void layoutChosenInBothDialogs() {
        const QString path = m_dir->filePath(QStringLiteral("choice.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { NumberedContacts(book, 150); }));
        Hooks hooks;
        Program program(hooks, {path});
        SetPaper(hooks, program, QPageSize::A4, QPageLayout::Portrait);
        const int listPages =
            int(PdfPages(Print(hooks, program, QStringLiteral("list"), PrintLayout::AddressList)).size());
        const int treePages = int(PdfPages(Print(hooks, program, QStringLiteral("tree"), PrintLayout::Tree)).size());
        QVERIFY2(listPages != treePages, qPrintable(QString::number(listPages)));

        QList<int> shown;
        PrintLayout offered = PrintLayout::AddressList;
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            auto* contents = dialog.findChild<CPrintOptions*>();
            if (!preview || !contents) return int(QDialog::Rejected);
            offered = contents->GetLayout();
            preview->updatePreview();
            shown << preview->pageCount();
            contents->SetLayout(PrintLayout::AddressList);
            shown << preview->pageCount();
            return int(QDialog::Accepted);
        });
        program.Command(ID_FILE_PRINT_PREVIEW);
        QCOMPARE(offered, PrintLayout::Tree);
        QCOMPARE(shown, QList<int>({treePages, listPages}));

        // And the print dialog offers what the preview showed last.
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            if (auto* contents = dialog.findChild<CPrintOptions*>()) offered = contents->GetLayout();
            return int(QDialog::Rejected);
        });
        program.Command(ID_FILE_PRINT);
        QCOMPARE(offered, PrintLayout::AddressList);
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiAddressList)
#include "tst_gui_address_list.moc"
