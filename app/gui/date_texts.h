// SPDX-License-Identifier: MIT
#pragma once
// The dates the window shows (the tree, the printed list): in the language
// of the program's texts, as QLocale writes them there ("12:00 Donnerstag,
// 14. März 1985"); while the texts are English, in the forms the model
// writes ("12:00 Thursday, March 14, 1985"). The file never sees them.

#include <QLocale>
#include <QString>

#include <optional>

#include "model/date_time.h"

namespace orv::gui {

// The locale of the texts shown, so that dates and the calendar agree with
// the menus: while they are English, the user's locale if it is English,
// else the C locale. Set by
// InstallTranslations (translations.h).
QLocale TextLocale();
void SetTextLocale(const QLocale& locale);

// An event's date as the window shows it in `locale`, with its time, the
// day without the year when `withoutYear`; nothing in the C and English
// locales, which keep the model's own text.
std::optional<QString> LocalizedDate(const orv::DateTime& date, bool withoutYear, const QLocale& locale);

}  // namespace orv::gui
