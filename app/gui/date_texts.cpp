// SPDX-License-Identifier: MIT
#include "app/gui/date_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

namespace orv::gui {

namespace {

// Until a translation is installed the texts are English: the user's own
// locale when it is English, else the C locale's English.
QLocale& TextLocaleStore() {
    static QLocale locale = QLocale::system().language() == QLocale::English ? QLocale::system() : QLocale::c();
    return locale;
}

}  // namespace

QLocale TextLocale() { return TextLocaleStore(); }

void SetTextLocale(const QLocale& locale) { TextLocaleStore() = locale; }

std::optional<QString> LocalizedDate(const orv::DateTime& date, bool withoutYear, const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return std::nullopt;
    if (!date.is_valid()) return QCoreApplication::translate("Dates", "Invalid DateTime");
    const QDate day(date.year(), date.month(), date.day());
    const QTime time(date.hour(), date.minute(), date.second());
    // The day without the year has no form of QLocale's own.
    const QString dayText = withoutYear ? locale.toString(day, QCoreApplication::translate("Dates", "MMMM d"))
                                        : locale.toString(day, QLocale::LongFormat);
    if (withoutYear && time == QTime(0, 0)) return dayText;
    return QCoreApplication::translate("Dates", "%1 %2").arg(locale.toString(time, QStringLiteral("HH:mm")), dayText);
}

}  // namespace orv::gui
