// SPDX-License-Identifier: MIT
// The desktop program in German: started as main() starts it, under
// de_DE.UTF-8 (the test's environment), with the .qm files of the build.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/gui/commands.h"
#include "app/gui/date_texts.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/resource.h"
#include "app/gui/translations.h"
#include "tests/gui/gui_test_support.h"

namespace orv::test {

using namespace orv::gui;

class TestGuiLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void initTestCase() {
        QVERIFY2(QLocale::system().language() == QLocale::German, "run under LANG=de_DE.UTF-8");
        QVERIFY(MessagesLocale().language() == QLocale::German);
        m_dir = std::make_unique<QTemporaryDir>();
    }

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
        QCOMPARE(program.frame()->FindAction(ID_DELETE_ITEM)->text(), QStringLiteral("&Löschen\tEntf"));
        QCOMPARE(program.frame()->FindAction(ID_FILE_OPEN)->statusTip(),
                 QStringLiteral("Ein vorhandenes Dokument öffnen"));
        // None of the command texts that German writes differently is left
        // in English.
        for (const CommandDef& def : CommandTable()) {
            QAction* action = program.frame()->FindAction(def.id);
            for (const auto& [shown, english] :
                 {std::pair{action->text(), def.text}, std::pair{action->statusTip(), def.prompt}}) {
                QVERIFY2(
                    shown != QString::fromLatin1(english) || QString::fromLatin1(english) == QLatin1String("Editor"),
                    qPrintable(shown));
            }
        }
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Bereit"));
    }

    void dialogAndQtsOwnTextsAreGerman() {
        CDlgEdit dialog(QStringLiteral("Kontakt bearbeiten"), nullptr);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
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
        const QByteArray before = ReadFile(path);
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);
        QCOMPARE(Rows(program.tree()),
                 (QStringList{"0|Kontakt|Ann.Lee||", "1|Geburtstag|12:00 Donnerstag, 14. März 1985|cake|",
                              "1|Geburtstag|13. April||"}));
        QCOMPARE(ReadFile(path), before);
    }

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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orv::gui::InstallTranslations(app, orv::gui::MessagesLocale(), {QStringLiteral(ORV_QM_DIR)});
    orv::test::TestGuiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_language.moc"
