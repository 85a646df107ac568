// SPDX-License-Identifier: MIT
#pragma once
// The programs in the user's language: a program's own texts, the
// document layer's (orv_document) and Qt's, chosen as gettext chooses, from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Qt Core only, so that the
// command-line tool can load them as the desktop program does.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace orv::doc {

// Where the .qm files are: beside the program (the build tree), then the
// installed share/orv/translations beside its bin folder (or two folders
// up, from libexec/orv).
QStringList TranslationFolders();

// The language the texts are shown in; the C locale when the texts stay as
// written (English), which a C or POSIX messages locale always keeps.
QLocale MessagesLocale();

// Installs the translators for `locale` into `app` (owned by it): the first
// of `folders` that holds `program`'s texts in that language (with the
// document layer's beside them), and Qt's from its own folder. Returns the
// language installed; in English nothing is installed.
std::optional<QLocale> InstallTranslations(QCoreApplication& app, const QLocale& locale, const QString& program,
                                           const QStringList& folders);

}  // namespace orv::doc
