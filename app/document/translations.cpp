// SPDX-License-Identifier: MIT
#include "app/document/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace orv::doc {

namespace {

bool Install(QCoreApplication& app, const QLocale& language, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(language, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QStringList TranslationFolders() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(bin + QStringLiteral("/../share/orv/translations")),
            QDir::cleanPath(bin + QStringLiteral("/../../share/orv/translations"))};
}

QLocale MessagesLocale() {
    // gettext ignores LANGUAGE when the messages locale is C or POSIX
    // (LC_ALL=C for a script); Qt's list of languages would still name it.
    QByteArray messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages.isEmpty()) messages = qgetenv(name);
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C.")) return QLocale::c();
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // gettext ignores LANGUAGE under a C messages locale, and so does this.
    if (languages.isEmpty() || QLocale(languages.constFirst()).language() == QLocale::C) return QLocale::c();
    return system;
}

std::optional<QLocale> InstallTranslations(QCoreApplication& app, const QLocale& locale, const QString& program,
                                           const QStringList& folders) {
    if (locale.language() == QLocale::C) return std::nullopt;
    // The languages in the user's order; the first that is English, or that
    // has the program's texts, wins.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) return std::nullopt;
        for (const QString& folder : folders) {
            if (!Install(app, language, program, folder)) continue;
            // The document layer's messages, undo texts and printed labels.
            Install(app, language, QStringLiteral("orv_document"), folder);
            Install(app, language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return language;
        }
    }
    return std::nullopt;
}

}  // namespace orv::doc
