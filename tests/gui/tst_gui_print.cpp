// SPDX-License-Identifier: MIT
// Printing: Print, Print Preview and Print Setup through Qt's dialogs, with
// the rows of the tree ("Tree as shown" in the print dialog's Contents tab)
// printed to a PDF file and read back with pdftotext.

#include "tests/gui/gui_test_support.h"
#include "tests/gui/pdf_text.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace orv::test {
namespace {

// The line of column titles at the top of a page of the tree.
bool IsTitleLine(const QString& line) {
    // Only the start and the end are compared: the titles are cut to their column widths, so the
    // text between them is left unchecked.
    return line.startsWith(QLatin1String("Contact Name / Number / Date E-mail / Str")) &&
           line.endsWith(QLatin1String(" Town"));
}

// Fills ids 1 to count, and each contact shows as three tree rows: the contact, its address and
// its gig. The tests count on this: 150 contacts make 450 rows.
void ManyContacts(orv::ContactBook& book, int count) {
    for (int i = 1; i <= count; ++i) {
        orv::Contact& c = book[quint32(i)];
        // The assignment replaces whatever the id held, so the address and the event have to be
        // added after it.
        c = orv::Contact("First" + std::to_string(i), "Last", "");
        c.m_addresses.push_back({std::to_string(i), "Street", "Town", "", "", ""});
        // The remainder keeps the day between 1 and 28, which is valid in January: i = 28 gives
        // day 1, and i = 150 gives 1 + 10 = 11.
        c.m_events.push_back(MakeEvent("Gig", 2025, 1, 1 + i % 28, 20, 0, "Event " + std::to_string(i)));
    }
}

class TestGuiPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // Shared by the tests, so each of them writes under file names of its own. The directory goes
    // away with this object.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        // A failure here keeps Qt Test from running the test functions, which could not read their
        // printouts back without the tool.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: install poppler-utils (scripts/deps.sh test does)");
        m_settings = std::make_unique<TempSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void printSampleBook() {
        Hooks hooks;
        Program program(hooks, {QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml")});
        QVERIFY(program.started);
        const QString pdf = m_dir->filePath(QStringLiteral("sample.pdf"));
        // The answer has to be queued before the command, because the dialog opens and is answered
        // while the command runs.
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::Tree));
        program.Command(ID_FILE_PRINT);
        QCOMPARE(hooks.qtDialogs, QStringList{"QPrintDialog"});
        const QList<QStringList> pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QStringList& lines = pages[0];
        // The column titles, cut to the width of their columns as on the screen.
        QVERIFY2(IsTitleLine(lines.value(0)), qPrintable(lines.value(0)));
        QCOMPARE(lines.value(1), QStringLiteral("Contact Ada.Quist"));
        QCOMPARE(lines.value(2), QStringLiteral("Address 12 Lindenweg Marburg"));
        QCOMPARE(lines.value(3), QStringLiteral("Birthday 00:00 Thursday, March 14, 1985 Likes lemon cake"));
        QVERIFY2(lines.contains(QStringLiteral("Contact Zo\u00eb.Lindqvist")), qPrintable(lines.join('\n')));
        QCOMPARE(lines.constLast(), QStringLiteral("Address 21 bis Rue des Tanneurs Lyon"));
        // One title line plus one line for each row of the tree, so a dropped or doubled row
        // changes the count.
        QCOMPARE(lines.size(), 1 + int(Rows(program.tree()).size()));
    }

    // A birthday or anniversary without a year (year 1604 in the book) is
    // printed as the day alone, as the tree shows it; other events and dated
    // birthdays keep the full date.
    void daysWithoutAYear() {
        const QString path = m_dir->filePath(QStringLiteral("days.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            orv::Contact& c = book[1];
            c = orv::Contact("Kim", "Park", "");
            c.m_events.push_back(MakeEvent("Birthday", 1604, 4, 13, 0, 0, "no year"));
            c.m_events.push_back(MakeEvent("Anniversary", 1604, 6, 1, 8, 30, "at half past eight"));
            c.m_events.push_back(MakeEvent("Birthday", 1990, 4, 12, 0, 0, "dated"));
            c.m_events.push_back(MakeEvent("Meeting", 1604, 4, 13, 9, 0, "not yearly"));
        }));
        Hooks hooks;
        Program program(hooks, {path});
        const QString pdf = m_dir->filePath(QStringLiteral("days.pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::Tree));
        program.Command(ID_FILE_PRINT);
        const QList<QStringList> pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        // mid(2) skips the title line and the contact's own row. The events come in the order they
        // were added, not by date. Midnight is left out for the birthday without a year but
        // printed as 00:00 for the dated one, and the meeting shows that 1604 is special only for
        // yearly events.
        QCOMPARE(pages[0].mid(2), QStringList({QStringLiteral("Birthday April 13 no year"),
                                               QStringLiteral("Anniversary 08:30 June 1 at half past eight"),
                                               QStringLiteral("Birthday 00:00 Thursday, April 12, 1990 dated"),
                                               QStringLiteral("Meeting 09:00 Tuesday, April 13, 1604 not yearly")}));
    }

    void cancelledPrintDialogPrintsNothing() {
        Hooks hooks;
        Program program(hooks, {QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml")});
        const QString pdf = m_dir->filePath(QStringLiteral("cancelled.pdf"));
        // The file name and layout are set as for a real print, and only the returned result
        // differs. A program that ignored the rejection would therefore have a file to write to.
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            PrintTo(pdf, PrintLayout::Tree)(dialog);
            return int(QDialog::Rejected);
        });
        program.Command(ID_FILE_PRINT);
        QCOMPARE(hooks.qtDialogs.size(), 1);
        QVERIFY(!QFile::exists(pdf));
    }

    // Children print indented under their contact; rows under a collapsed
    // contact, which the tree does not show, are not printed.
    void indentationAndCollapsedRows() {
        const QString path = m_dir->filePath(QStringLiteral("three.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { ManyContacts(book, 3); }));
        Hooks hooks;
        Program program(hooks, {path});
        // Rows count from 0, so this closes the second contact. Its own row stays visible.
        program.tree().setExpanded(program.tree().topLevelItem(1), false);
        const QString pdf = m_dir->filePath(QStringLiteral("three.pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::Tree));
        program.Command(ID_FILE_PRINT);
        const auto words = FirstWords(pdf);
        QStringList firstWords;
        for (const auto& w : words) firstWords << w.first;
        // The first "Contact" is the title line. The second contact adds one word instead of
        // three, so there are 1 + 3 + 1 + 3 = 8.
        QCOMPARE(firstWords,
                 QStringList({"Contact", "Contact", "Address", "Gig", "Contact", "Contact", "Address", "Gig"}));
        // The second value of each pair is the word's horizontal position. Contact rows must start
        // exactly where the titles do, and the rows under them more than 5 units further in.
        const double header = words[0].second;
        QCOMPARE(words[1].second, header);
        QVERIFY2(words[2].second > header + 5, qPrintable(QString::number(words[2].second)));
        QCOMPARE(words[3].second, words[2].second);
        QCOMPARE(words[4].second, header);
    }

    // A long book goes on as many pages as it needs, each with its header
    // line; the preview shows the same pages.
    void manyPagesAndPreview() {
        const QString path = m_dir->filePath(QStringLiteral("many.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { ManyContacts(book, 150); }));
        Hooks hooks;
        Program program(hooks, {path});
        const QString pdf = m_dir->filePath(QStringLiteral("many.pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::Tree));
        program.Command(ID_FILE_PRINT);
        const QList<QStringList> pages = PdfPages(pdf);
        // A lower bound is enough here, as the exact number depends on how many rows fit on a
        // page.
        QVERIFY2(pages.size() >= 5, qPrintable(QString::number(pages.size())));
        int rows = 0;
        for (const QStringList& page : pages) {
            QVERIFY2(IsTitleLine(page.value(0)), qPrintable(page.value(0)));
            // Leaves out the page's title line, so that the sum counts tree rows alone.
            rows += page.size() - 1;
        }
        QCOMPARE(rows, 450);
        QCOMPARE(pages.constLast().constLast(), QStringLiteral("Gig 20:00 Saturday, January 11, 2025 Event 150"));

        // No page count can be -1, so the comparison at the end fails if the preview's answer
        // never runs.
        int previewPages = -1;
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            // The pages have to be laid out before they can be counted.
            preview->updatePreview();
            previewPages = preview->pageCount();
            return int(QDialog::Accepted);
        });
        program.Command(ID_FILE_PRINT_PREVIEW);
        // The list grows over both commands, so the earlier print dialog is still in it.
        QCOMPARE(hooks.qtDialogs, QStringList({"QPrintDialog", "QPrintPreviewDialog"}));
        QCOMPARE(previewPages, int(pages.size()));
    }

    // Print Setup keeps its choices for the following prints.
    void printSetupChoicesAreKept() {
        Hooks hooks;
        Program program(hooks, {QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml")});
        hooks.qtAnswers.push_back([](QDialog& dialog) {
            // The cast is unchecked and relies on this answer meeting the page setup dialog; the
            // dialog names compared below confirm the order.
            static_cast<QPageSetupDialog&>(dialog).printer()->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Accepted);
        });
        program.Command(ID_FILE_PRINT_SETUP);
        const QString pdf = m_dir->filePath(QStringLiteral("landscape.pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::Tree));
        program.Command(ID_FILE_PRINT);
        QCOMPARE(hooks.qtDialogs, QStringList({"QPageSetupDialog", "QPrintDialog"}));
        // The orientation does not show in the extracted text, so the page size is read from the
        // file's properties.
        const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
        const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+))"));
        const auto m = size.match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        // The captures are width and height: "842 x 595" would pass as landscape, "595 x 842"
        // would not.
        QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
    }
};

}  // namespace
}  // namespace orv::test

// Supplies main(), which runs the private slots in the order they are declared. The .moc file is
// included because the Q_OBJECT class is defined in a source file, and it has to come after the
// class.
QTEST_MAIN(orv::test::TestGuiPrint)
#include "tst_gui_print.moc"

using namespace orv::doc;
using namespace orv::gui;
