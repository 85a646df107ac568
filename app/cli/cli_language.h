// SPDX-License-Identifier: MIT
#pragma once
// orv in the user's language: its own texts (translations/orv_cli_*.ts), the
// document layer's (orv_document_*.ts) and Qt's (the texts of system errors),
// for the languages message_language.h reads from the environment as gettext
// does. Texts are marked for lupdate where they are
// written, with QCoreApplication::translate or QT_TRANSLATE_NOOP.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "app/cli/message.h"

class QCoreApplication;

namespace orv::cli {

// Where orv's .qm files are: beside the full tool (the build tree), then
// share/orv/translations as installed beside libexec/orv.
QStringList TranslationFolders();

// Installs into `app` (owned by it) the translation of the first of
// `languages` that has one in `folders`, with the document layer's beside
// it, and Qt's of the same language. An
// English or C language before it keeps the texts as written. Returns whether
// orv's texts were found.
bool InstallTranslations(QCoreApplication& app, const std::vector<std::string>& languages, const QStringList& folders);

std::string Utf8(const QString& text);

// A translated text with its arguments filled in byte for byte (Filled).
std::string Filled(const QString& text, const std::vector<std::string>& args);

// The message in the user's language.
std::string Translated(const Message& message);

// A text of the command table (`context` "Commands" or "Options") in the
// user's language.
std::string TableText(const char* context, std::string_view text);

}  // namespace orv::cli
