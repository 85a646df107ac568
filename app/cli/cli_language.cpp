// SPDX-License-Identifier: MIT
#include "app/cli/cli_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/cli/message_language.h"

namespace orv::cli {

namespace {

// Puts the user's language into the application, then hands out texts from it as UTF-8 strings.
// InstallTranslations loads the .qm files through Install, and lookups in Translated and TableText
// use the translators installed at that moment, so it has to run before them. A translator that
// loads and installs stays a child of the application; one that does not is deleted at once.
bool Install(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) return true;
    delete translator;
    return false;
}

}  // namespace

QStringList TranslationFolders() {
    const QString tool = QCoreApplication::applicationDirPath();
    return {tool, QDir::cleanPath(tool + QStringLiteral("/" ORV_TRANSLATIONS_FROM_TOOL))};
}

bool InstallTranslations(QCoreApplication& app, const std::vector<std::string>& languages, const QStringList& folders) {
    for (const std::string& language : languages) {
        // The order is the user's preference, and English ends it: with "fr", "en", "de" and no
        // French file, German is not tried.
        if (IsEnglish(language)) return false;
        // "de_DE.UTF-8" finds orv_cli_de_DE.qm, else orv_cli_de.qm.
        const QString name = QString::fromLocal8Bit(language.substr(0, language.find_first_of(".@")));
        for (const QString& folder : folders) {
            if (!Install(app, QStringLiteral("orv_cli_") + name, folder)) continue;
            // The document layer's messages: a book that cannot be opened or saved.
            Install(app, QStringLiteral("orv_document_") + name, folder);
            // The result is ignored, as for the document layer: orv's own file alone decides
            // success.
            Install(app, QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string Filled(const QString& text, const std::vector<std::string>& args) { return Filled(Utf8(text), args); }

std::string Translated(const Message& message) {
    return Filled(QCoreApplication::translate(message.context, message.text), message.args);
}

std::string TableText(const char* context, std::string_view text) {
    // A flag has an empty argument in the table, which stays empty without a lookup.
    if (text.empty()) return {};
    return Utf8(QCoreApplication::translate(context, std::string(text).c_str()));
}

}  // namespace orv::cli
