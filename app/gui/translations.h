// SPDX-License-Identifier: MIT
#pragma once
// The desktop program in the user's language: its own texts, the document
// layer's and Qt's (the file and print dialogs, the standard buttons), as
// doc::InstallTranslations chooses them, with the dates in that language.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace orv::gui {

// doc::TranslationFolders and doc::MessagesLocale (app/document/translations.h).
QStringList TranslationFolders();
QLocale MessagesLocale();

// Installs orv_gui's translators for `locale` into `app` and sets the
// locale of the dates shown (SetTextLocale). Returns whether the program's
// texts were found; in English nothing is installed.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders);

}  // namespace orv::gui
