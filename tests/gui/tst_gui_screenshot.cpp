// SPDX-License-Identifier: MIT
// Starts the program on the sample contact book, clicks a row as a user
// would, and saves what the main window shows as orv_gui_main_window.png in
// the build folder, and the printout as orv_gui_sample_print.pdf, for a
// person to look at.

#include "tests/gui/gui_test_support.h"

#include <QFileInfo>

#include <QImage>
#include <QPrintDialog>
#include <QPrinter>

namespace orv::test {
namespace {

class TestGuiScreenshot : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GUI_REQUIRE_FONT(); }

    void mainWindowWithSampleBook() {
        TempSettings settings;
        Hooks hooks;
        Program program(hooks, {QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml")});
        QVERIFY(program.started);
        QVERIFY(hooks.messages.isEmpty());
        program.frame()->resize(1500, 640);  // the tree and the panes beside it
        QApplication::processEvents();

        // Click the second contact's first event, in the e-mail column.
        CColumnTreeCtrl& tree = program.tree();
        QVERIFY(tree.topLevelItemCount() >= 2);
        const CColumnTreeItem row = tree.topLevelItem(1).child(1);
        QVERIFY(row);
        const QRect rect = tree.visualItemRect(row);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(520, rect.center().y()));
        QApplication::processEvents();
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QStringLiteral("Gig [0]"));

        const QImage shot = program.frame()->grab().toImage();
        const QString path = QStringLiteral(ORV_TEST_OUTPUT_DIR "/orv_gui_main_window.png");
        QVERIFY2(shot.save(path), qPrintable(path));
        qInfo("saved %s (%dx%d)", qPrintable(path), shot.width(), shot.height());

        const QString pdf = QStringLiteral(ORV_TEST_OUTPUT_DIR "/orv_gui_sample_print.pdf");
        QFile::remove(pdf);
        hooks.qtAnswers.push_back([&](QDialog& dialog) {
            QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        program.Command(ID_FILE_PRINT);
        QVERIFY(QFileInfo(pdf).size() > 0);
        qInfo("saved %s", qPrintable(pdf));
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiScreenshot)
#include "tst_gui_screenshot.moc"

using namespace orv::doc;
using namespace orv::gui;
