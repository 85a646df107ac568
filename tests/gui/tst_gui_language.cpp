// SPDX-License-Identifier: MIT
// The desktop program in German: started as main() starts it, under
// de_DE.UTF-8 (the test's environment), with the .qm files of the build.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/document/contact_block.h"
#include "app/document/contact_groups.h"
#include "app/document/contact_import.h"
#include "app/document/kind_text.h"
#include "app/gui/commands.h"
#include "app/gui/contact_transfer.h"
#include "app/gui/date_texts.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/field_check.h"
#include "app/gui/resource.h"
#include "app/gui/translations.h"
#include "app/sync/sync_accounts.h"
#include "model/registrations.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/pdf_text.h"

namespace orv::test {

using namespace orv::gui;

// The slots rely on main() having installed the German translators before any widget is built.
// Most of them start a Program or a dialog and compare what it shows with literal German text,
// while the books they write hold the English class names.
class TestGuiLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    // A failure here makes Qt Test skip the other slots. Otherwise a wrong environment would show
    // up as a long row of failed text comparisons.
    void initTestCase() {
        QVERIFY2(QLocale::system().language() == QLocale::German, "run under LANG=de_DE.UTF-8");
        QVERIFY(MessagesLocale().language() == QLocale::German);
        m_dir = std::make_unique<QTemporaryDir>();
    }

    // A false return stands for nothing installed. The German translators from main() stay in
    // place, so the slots that follow still see German.
    void englishLoadsNothing() {
        QCoreApplication& app = *QCoreApplication::instance();
        for (const char* name : {"en_US", "en_GB", "C"})
            QVERIFY2(!InstallTranslations(app, QLocale(QString::fromLatin1(name)), {QStringLiteral(ORV_QM_DIR)}), name);
    }

    void menusAndCommandsAreGerman() {
        TempSettings settings;
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        QStringList titles;
        for (QAction* menu : program.frame()->menuBar()->actions()) titles << menu->text();
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
        QCOMPARE(program.frame()->FindAction(ID_FILE_SAVE_AS)->text(), QStringLiteral("Speichern &unter..."));
        // Qt shows what follows the tab in the menu's key column. The key's name is part of the
        // text here, so it has to be translated with it.
        QCOMPARE(program.frame()->FindAction(ID_DELETE_ITEM)->text(), QStringLiteral("&Löschen\tEntf"));
        QCOMPARE(program.frame()->FindAction(ID_FILE_OPEN)->statusTip(),
                 QStringLiteral("Ein vorhandenes Dokument öffnen"));
        // None of the command texts that German writes differently is left
        // in English.
        for (const CommandDef& def : CommandTable()) {
            // The result is used without a check, so each entry of CommandTable() needs an action
            // in the frame.
            QAction* action = program.frame()->FindAction(def.id);
            for (const auto& [shown, english] :
                 {std::pair{action->text(), def.text}, std::pair{action->statusTip(), def.prompt}}) {
                // A text without a translation falls back to its English source, so a difference
                // from the source is the proof. "Editor" is let through because the word is the
                // same in both languages.
                QVERIFY2(
                    shown != QString::fromLatin1(english) || QString::fromLatin1(english) == QLatin1String("Editor"),
                    qPrintable(shown));
            }
        }
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Bereit"));
    }

    void dialogAndQtsOwnTextsAreGerman() {
        // The dialog is not opened: its labels and buttons can be read as soon as it is
        // constructed.
        CDlgEdit dialog(QStringLiteral("Kontakt bearbeiten"), nullptr);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        // The German names are UTF-8, hence fromUtf8. They show that the translation is there, and
        // the loop after this one that no English label is left beside it.
        for (const char* german : {"&Vorname", "&Nachname", "&Anzeigename", "Not&iz"})
            QVERIFY2(labels.contains(QString::fromUtf8(german)), german);
        for (const char* english : {"&First", "&Last", "Displa&y name", "&Note"})
            QVERIFY2(!labels.contains(QString::fromLatin1(english)), english);
        QStringList buttons;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
        QVERIFY(buttons.contains(QStringLiteral("Abbrechen")));
        QVERIFY(!buttons.contains(QStringLiteral("Cancel")));
        // Qt's own buttons come from qtbase_de.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    }

    void treeShowsGermanKindsAndDates() {
        TempSettings settings;
        const QString path = m_dir->filePath(QStringLiteral("dates.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            orv::Contact ann("Ann", "Lee", "");
            ann.m_events.push_back(MakeEvent("Birthday", 1985, 3, 14, 12, 0, "cake"));
            ann.m_events.push_back(MakeEvent("Birthday", 1604, 4, 13, 0, 0, ""));
            book[1] = ann;
        }));
        // Kept to show at the end that displaying the book in German does not write to it: the
        // file goes on holding "Birthday", not "Geburtstag".
        const QByteArray before = ReadFile(path);
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);
        // Each row starts with its depth in the tree. The first birthday shows time, weekday and
        // year, while the one of 1604 at 0:00 shrinks to "13. April".
        QCOMPARE(Rows(program.tree()),
                 (QStringList{"0|Kontakt|Ann.Lee||", "1|Geburtstag|12:00 Donnerstag, 14. März 1985|cake|",
                              "1|Geburtstag|13. April||"}));
        QCOMPARE(ReadFile(path), before);
    }

    // What the document layer says, as the window shows it: the title of a
    // new book, the undo step, a file that cannot be read, a text too long
    // for its field, what an import did.
    void documentTextsAreGerman() {
        TempSettings settings;
        const QString path = m_dir->filePath(QStringLiteral("ann.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { book[1] = orv::Contact("Ann", "Lee", ""); }));
        Hooks hooks;
        {
            // Lives in a block of its own, so this program is gone before the next one starts on
            // the same hooks.
            Program untitled(hooks);
            QVERIFY(untitled.active);
            QVERIFY2(ShownTitle(untitled.frame()).startsWith(QStringLiteral("Unbenannt")),
                     qPrintable(ShownTitle(untitled.frame())));
        }
        Program program(hooks, {path});
        QVERIFY(program.started);
        // Delete acts on the current row, so the contact's row is made current first.
        program.tree().setCurrentItem(program.tree().topLevelItem(0));
        program.Command(ID_DELETE_ITEM);
        QCOMPARE(program.doc()->GetUndoStack().undoText(), QStringLiteral("Ann Lee löschen"));
        // The menu text is built from two translated parts, the command's own "&Rückgängig" and
        // the name of the undo step.
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Rückgängig: Ann Lee löschen"));
        // Brings Ann back, as the next step needs contact 1 in the book.
        program.Command(ID_EDIT_UNDO);
        QVERIFY(orv::doc::AddToGroup(*program.doc(), {1}, "Family"));
        QCOMPARE(program.doc()->GetUndoStack().undoText(), QStringLiteral("Ann Lee zu Family hinzufügen"));

        // An import that brings nothing in returns an empty list, and the reason is the newest
        // entry in hooks.messages. value() gives an empty string if there is no message, so the
        // comparison fails instead of reading out of range.
        QVERIFY(ImportFiles(*program.doc(), {m_dir->filePath(QStringLiteral("missing.vcf"))}).empty());
        QCOMPARE(hooks.messages.value(hooks.messages.size() - 1),
                 QStringLiteral("missing.vcf kann nicht geöffnet werden"));
        // What the vCard reader says of a card.
        const QString broken = m_dir->filePath(QStringLiteral("broken.vcf"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut Off\r\n");
        file.close();
        QVERIFY(ImportFiles(*program.doc(), {broken}).empty());
        QVERIFY2(
            hooks.messages.value(hooks.messages.size() - 1)
                .contains(QStringLiteral("broken.vcf: Zeile 1: die Karte hat kein END:VCARD und wurde übersprungen")),
            qPrintable(hooks.messages.value(hooks.messages.size() - 1)));

        // The dialogs' refusal, the verb agreeing with the field, the limit
        // grouped as German groups digits.
        for (const auto& [field, start] :
             {std::pair{orv::Field::address_street, "Die Straße ist zu lang: Höchstens %1 Zeichen passen"},
              std::pair{orv::Field::event_details,
                        "Die Angaben zum Termin sind zu lang: Höchstens %1 Zeichen passen"}}) {
            // 20000 characters are more than either field takes.
            QVERIFY(!TextFits(hooks, field, std::string(20000, 'x'), nullptr));
            // The limit comes from field_limit(), so a changed limit does not break the test.
            // German groups with a dot: 12345 would read 12.345.
            const QString expected =
                QString::fromUtf8(start).arg(QLocale(QLocale::German).toString(qulonglong(orv::field_limit(field))));
            QVERIFY2(hooks.messages.value(hooks.messages.size() - 1).startsWith(expected),
                     qPrintable(hooks.messages.value(hooks.messages.size() - 1)));
        }
        QCOMPARE(orv::doc::ImportedText(3), QStringLiteral("3 Kontakte importiert"));
        // And the synchronisation's, which the account dialog shows.
        orv::sync::VdirsyncerConfig config;
        config.file = QStringLiteral("config");
        QByteArray without;
        QString error;
        // The config has a file name but no content, so no pair called work can be found. The call
        // returns false and puts the reason, with both names, in error.
        QVERIFY(!orv::sync::WithoutAccount({}, config, QStringLiteral("work"), without, error));
        QCOMPARE(error, QStringLiteral("config hat kein Konto (Paar) namens work."));
    }

    // Every kind of event the program makes has a German name, in the tree,
    // the printed list and the event editor, where the event keeps the
    // class name the file stores.
    void eventKindsAreGermanAndStoredAsTheirClasses() {
        QStringList shown;
        for (const std::string_view name : orv::event_class_names()) {
            // Built from pointer and length, as a string_view need not end in a null character.
            const QString className = QString::fromLatin1(name.data(), qsizetype(name.size()));
            shown << orv::doc::ShownRowKind(className);
            QVERIFY2(shown.constLast() != className, name.data());
        }
        Hooks hooks;
        CDlgEvent dlg;
        // The dialog takes and returns the class name and shows the German one: "Anniversary" goes
        // in and is shown as "Jahrestag", then "Geburtstag" is picked and "Birthday" comes out.
        dlg.m_strType = QStringLiteral("Anniversary");
        QStringList items;
        QString selected;
        // Runs while the dialog is open, when its combo box is filled. Returning IDOK makes the
        // dialog write the choice back to m_strType.
        hooks.modalAnswers.push_back([&](CDialog&) {
            for (int i = 0; i < dlg.m_comboType->count(); ++i) items << dlg.m_comboType->itemText(i);
            selected = dlg.m_comboType->currentText();
            dlg.m_comboType->setCurrentIndex(dlg.m_comboType->findText(QStringLiteral("Geburtstag")));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        // shown was gathered in the order of the class names. The combo box is expected in the
        // order of the German names, so the list is sorted before the two are compared.
        shown.sort(Qt::CaseInsensitive);
        QCOMPARE(items, shown);
        QCOMPARE(selected, QStringLiteral("Jahrestag"));
        QCOMPARE(dlg.m_strType, QStringLiteral("Birthday"));
    }

    // The printed address list: German labels, kinds and dates.
    void addressListIsGerman() {
        TempSettings settings;
        const QString path = m_dir->filePath(QStringLiteral("print.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            orv::Contact& ann = book[1];
            ann = orv::Contact("Ann", "Lee", "ann@example.org");
            // The phone has no kind, so its printed line carries the plain label "Telefon".
            ann.m_phones.push_back({"", "0113 496 0000"});
            ann.m_events.push_back(MakeEvent("Birthday", 1985, 3, 14, 12, 0, "cake"));
            ann.m_note = "met at the gig";
        }));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);
        const QString pdf = m_dir->filePath(QStringLiteral("print.pdf"));
        // Queued before the command, because the print dialog is answered while the command is
        // still running.
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::AddressList));
        program.Command(ID_FILE_PRINT);
        const QList<QStringList> pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        // mid(1, 5) skips the page's first line and takes the next five. The event's details stand
        // on a line of their own, which leaves the note at index 6.
        QCOMPARE(pages[0].mid(1, 5), (QStringList{"Ann Lee", "E-Mail ann@example.org", "Telefon 0113 496 0000",
                                                  "Geburtstag 12:00 Donnerstag, 14. März 1985", "cake"}));
        QCOMPARE(pages[0].value(6), QStringLiteral("Notiz met at the gig"));
    }

    // An empty result tells the caller to keep the date's own English form. The locale is passed
    // in, so the check works although the process runs in German.
    void localizedDateKeepsTheModelsFormInEnglish() {
        orv::DateTime date;
        date.set_date_time(1985, 3, 14, 8, 30, 0);
        for (const char* name : {"C", "en_US", "en_GB"})
            QVERIFY2(!LocalizedDate(date, false, QLocale(QString::fromLatin1(name))), name);
        QCOMPARE(LocalizedDate(date, false, QLocale(QStringLiteral("fr_FR"))).value(),
                 QStringLiteral("08:30 jeudi 14 mars 1985"));
    }
};

}  // namespace orv::test

// QTEST_MAIN leaves no place between making the application and running the slots, and the
// translators belong there: widgets fetch their texts when they are built. The number of failures
// becomes the exit code.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orv::gui::InstallTranslations(app, orv::gui::MessagesLocale(), {QStringLiteral(ORV_QM_DIR)});
    orv::test::TestGuiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_language.moc"
