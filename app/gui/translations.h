#pragma once
// The program in the user's language: its own texts and Qt's (the file and
// print dialogs, the standard buttons), chosen as gettext chooses, from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace orv::gui {

// Where the program's .qm files are: beside the program (the build tree),
// then the installed share/orv/translations beside its bin folder.
QStringList TranslationFolders();

// The language the texts are shown in; the C locale when the texts stay as
// written (English), which a C or POSIX messages locale always keeps.
QLocale MessagesLocale();

// Installs the translators for `locale` into `app` (owned by it): the first
// of `folders` that holds the program's texts in that language (with the
// document layer's beside them), and Qt's from its own folder. Returns
// whether the program's texts were found; in English nothing is installed.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders);

}  // namespace orv::gui
