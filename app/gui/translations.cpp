// SPDX-License-Identifier: MIT
#include "app/gui/translations.h"

#include "app/document/translations.h"
#include "app/gui/date_texts.h"

namespace orv::gui {

QStringList TranslationFolders() { return doc::TranslationFolders(); }

QLocale MessagesLocale() { return doc::MessagesLocale(); }

bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders) {
    const std::optional<QLocale> language = doc::InstallTranslations(app, locale, QStringLiteral("orv_gui"), folders);
    if (!language) return false;
    // Dates as the user's locale writes them, in this language.
    const QLocale system = QLocale::system();
    SetTextLocale(system.language() == language->language() ? system : *language);
    return true;
}

}  // namespace orv::gui
