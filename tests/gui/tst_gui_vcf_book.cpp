// SPDX-License-Identifier: MIT
// A file of vCards as the book of the desktop program: File > Open of a
// .vcf (its filter, the book's title, every card a row), Save writing back
// the cards that did not change byte for byte, and Save As writing either
// kind of book as the filter chosen says, in Qt's own file dialog too.

#include "tests/gui/gui_test_support.h"

#include "app/document/contact_edits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

const QByteArray ann = "BEGIN:VCARD\nVERSION:2.1\nN:Lee;Ann\nFN:Ann Lee\nTEL;CELL:+44 7700 900123\nEND:VCARD\n";
const QByteArray bob =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bob-1\r\nFN:Bob Stone\r\nN:Stone;Bob;;;\r\n"
    "NOTE:a note long enough that the program that wrote it folded it at seven\r\n"
    " ty-five octets\r\nEMAIL;TYPE=work:bob@example.org\r\nEND:VCARD\r\n";
const QString vcard_filter = QStringLiteral("vCard files (*.vcf *.vcard)");

class TestGuiVcfBook : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString Path(const char* name) const { return m_dir->filePath(QLatin1String(name)); }

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void openShowsEveryCardAndSaveKeepsTheOthersByteForByte() {
        const QString path = Path("contacts.vcf");
        QVERIFY(WriteFile(path, ann + bob));
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        hooks.fileAnswers.push_back(path);
        program.Command(ID_FILE_OPEN);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));
        QVERIFY(hooks.fileRequests[0].filters.contains(vcard_filter));
        QCOMPARE(hooks.messages, QStringList());
        QCOMPARE(program.doc()->GetPathName(), path);
        QCOMPARE(program.frame()->windowTitle(), QStringLiteral("contacts.vcf[*] - orv"));
        QCOMPARE(Rows(program.tree()), QStringList({"0|Contact|Ann.Lee||", "0|Contact|Bob.Stone|bob@example.org|"}));

        // Bob gets another phone; Ann's card stays as her phone wrote it.
        orv::Contact edited;
        edited.assign(*program.doc()->m_contacts.find(2));
        edited.m_phones.push_back({"home", "+44 1865 000000"});
        QVERIFY(EditContact(*program.doc(), 2, edited));
        QVERIFY(program.frame()->isWindowModified());
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.messages, QStringList());
        QVERIFY(!program.doc()->IsModified());
        const QByteArray saved = ReadFile(path);
        QVERIFY2(saved.startsWith(ann + "BEGIN:VCARD\r\nVERSION:3.0\r\n"), saved.constData());
        QVERIFY2(saved.contains("TEL;TYPE=home:+44 1865 000000\r\n"), saved.constData());
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));  // Save asked for no name

        // Opened again from the command line, it is the book saved.
        Program again(hooks, {path});
        QVERIFY(again.started);
        QCOMPARE(Rows(again.tree()), Rows(program.tree()));
    }

    // Another program adds a card while the book is open with a change:
    // Save asks before it overwrites, and Cancel keeps their file.
    void aFileChangedElsewhereIsAskedAbout() {
        const QString path = Path("contacts.vcf");
        QVERIFY(WriteFile(path, ann + bob));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);
        QVERIFY(AddContact(*program.doc(), "Cy", "Young", "cy@example.org") != 0);
        const QByteArray theirs = ann + bob + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Theirs\r\nEND:VCARD\r\n";
        QVERIFY(WriteFile(path, theirs));

        hooks.answers.push_back(Answer::Cancel);
        hooks.answers.push_back(Answer::No);  // and no reload
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.questions.value(0),
                 QStringLiteral("contacts.vcf was changed by another program. Overwrite it?"));
        QCOMPARE(ReadFile(path), theirs);
        QVERIFY(program.doc()->IsModified());
        // The file is watched: the reload is offered too.
        QTRY_COMPARE(hooks.questions.size(), 2);
        QCOMPARE(hooks.questions.value(1), QStringLiteral("contacts.vcf was changed by another program. Reload it and "
                                                          "lose the changes made here?"));

        hooks.questions.clear();
        hooks.answers.push_back(Answer::Overwrite);
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.questions.size(), 1);
        const QByteArray saved = ReadFile(path);
        QVERIFY2(saved.startsWith(ann + bob + "BEGIN:VCARD\r\nVERSION:4.0\r\n"), saved.constData());
        QVERIFY(!saved.contains("Theirs"));
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(hooks.messages, QStringList());
    }

    void saveAsWritesTheKindOfBookTheFilterSays() {
        const QString path = Path("contacts.vcf");
        QVERIFY(WriteFile(path, ann + bob));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);

        hooks.choices.push_back(FileChoice{{Path("copy.xml")}, QStringLiteral("XML Files (*.xml)")});
        program.Command(ID_FILE_SAVE_AS);
        QVERIFY(ReadFile(Path("copy.xml")).startsWith("<?xml"));
        QCOMPARE(program.doc()->GetPathName(), Path("copy.xml"));
        QCOMPARE(program.frame()->windowTitle(), QStringLiteral("copy.xml[*] - orv"));

        // And back: the XML book as cards of 4.0.
        hooks.choices.push_back(FileChoice{{Path("cards.vcf")}, vcard_filter});
        program.Command(ID_FILE_SAVE_AS);
        const QByteArray cards = ReadFile(Path("cards.vcf"));
        QCOMPARE(cards.count("BEGIN:VCARD\r\nVERSION:4.0\r\n"), 2);
        QCOMPARE(hooks.messages, QStringList());
        Program opened(hooks, {Path("cards.vcf")});
        QCOMPARE(Rows(opened.tree()), Rows(program.tree()));
    }

    // While the book is a file of vCards, Open shows those files and Save As
    // saves as one unless the user picks another filter; an XML book's
    // dialogs show the XML files.
    void theDialogsShowTheFilterOfTheBooksKind() {
        QVERIFY(WriteFile(Path("contacts.vcf"), ann + bob));
        QVERIFY(SaveBook(Path("book.xml"), [](orv::ContactBook& book) { book[1] = orv::Contact("Ann", "Lee", ""); }));
        Hooks hooks;
        Program program(hooks, {Path("contacts.vcf")});
        QVERIFY(program.started);
        program.Command(ID_FILE_OPEN);
        program.Command(ID_FILE_SAVE_AS);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(2));
        QCOMPARE(hooks.fileRequests[0].selectedFilter, vcard_filter);
        QCOMPARE(hooks.fileRequests[1].selectedFilter, vcard_filter);

        hooks.fileRequests.clear();
        QVERIFY(program.app->GetDocManager().OpenDocumentFile(Path("book.xml")));
        program.Command(ID_FILE_OPEN);
        program.Command(ID_FILE_SAVE_AS);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(2));
        QVERIFY(hooks.fileRequests[0].selectedFilter.isEmpty());
        QVERIFY(hooks.fileRequests[1].selectedFilter.isEmpty());
    }

    // Qt's own dialog: a name typed without a suffix takes the one of the
    // filter the user picks, and that decides the kind of book.
    void realSaveAsDialogTakesTheSuffixOfTheFilter_data() {
        QTest::addColumn<int>("downs");  // presses of Down in the filter list, from the first filter
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("XML") << 0 << "typed.xml" << QByteArray("<?xml");
        QTest::newRow("vCard") << 2 << "typed.vcf" << QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\n");
        QTest::newRow("all files") << 3 << "typed.xml" << QByteArray("<?xml");
    }
    void realSaveAsDialogTakesTheSuffixOfTheFilter() {
        QFETCH(int, downs);
        QFETCH(QString, name);
        QFETCH(QByteArray, begins);
        Hooks hooks;
        Program program(hooks);
        QVERIFY(AddContact(*program.doc(), "Ann", "Lee", "ann@example.org") != 0);
        hooks.realFileDialogs = true;
        QString shownFilter;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                dialog->setDirectory(m_dir->path());
                auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                filters->setFocus();
                for (int i = 0; i < downs; ++i) QTest::keyClick(filters, Qt::Key_Down);
                shownFilter = filters->currentText();
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("typed"));
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        program.Command(ID_FILE_SAVE_AS);
        hooks.realFileDialogs = false;
        QVERIFY(!shownFilter.isEmpty());
        QCOMPARE(program.doc()->GetPathName(), Path(name.toUtf8().constData()));
        QVERIFY2(ReadFile(Path(name.toUtf8().constData())).startsWith(begins), qPrintable(shownFilter));
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(hooks.messages, QStringList());
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiVcfBook)
#include "tst_gui_vcf_book.moc"
