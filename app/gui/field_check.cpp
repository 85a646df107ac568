// SPDX-License-Identifier: MIT
#include "app/gui/field_check.h"

#include "app/document/field_text.h"
#include "app/gui/date_texts.h"
#include "app/gui/user_prompts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QWidget>

namespace orv::gui {

namespace {

// 16144 as "16,144", whatever the locale.
QString Grouped(std::size_t value) {
    QString digits = QString::number(value);
    // Working from the right keeps the positions still to come valid: 1234567 gets its first comma
    // at 4 ("1234,567"), then one at 1 ("1,234,567"). The test at > 0 keeps a three-digit number
    // from starting with a comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

}  // namespace

bool TextFits(IUserPrompts& prompts, orv::Field field, std::string_view bytes, QWidget* control) {
    if (orv::check_field(field, bytes).fits) return true;
    prompts.ShowMessage(TooLongMessage(field));
    // A null control is allowed: the message still appears and the focus stays where it is.
    if (control) control->setFocus(Qt::OtherFocusReason);
    return false;
}

QString TooLongMessage(orv::Field field) {
    QString what = orv::doc::FieldText(field, 0);
    if (!what.isEmpty()) what[0] = what[0].toUpper();
    // "The event details are", "the street is", as the English name says.
    const std::string english = orv::field_description(field, 0);
    // The plural is judged from the English name even when the message is translated, since its
    // last letter decides; "address" ends in s but is singular.
    const bool plural = english.ends_with('s') && !english.ends_with("address");
    const QLocale locale = TextLocale();
    const std::size_t limit = orv::field_limit(field);
    const QString count = locale.language() == QLocale::C || locale.language() == QLocale::English
                              ? Grouped(limit)
                              : locale.toString(qulonglong(limit));
    // Two whole sentences, not one with the verb put in, let a translation inflect each freely.
    return (plural ? QCoreApplication::translate(
                         "FieldCheck",
                         "%1 are too long: at most %2 characters fit in the file (fewer when it holds quotes or < >, "
                         "or letters such as é, which take the room of two or more)")
                   : QCoreApplication::translate(
                         "FieldCheck",
                         "%1 is too long: at most %2 characters fit in the file (fewer when it holds quotes or < >, "
                         "or letters such as é, which take the room of two or more)"))
        .arg(what, count);
}

bool LooksLikeEmail(const QString& text) {
    // The local part excludes @, so there is exactly one. Domain labels exclude the dot and may
    // not be empty: "ann@example" and "ann@example..org" both fail.
    static const QRegularExpression address(
        QStringLiteral("^[^@\\s<>,;:\"]+@[^@\\s<>,;:\"().]+(\\.[^@\\s<>,;:\"().]+)+$"));
    return address.match(text).hasMatch();
}

bool LooksLikePhoneNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^(tel:)?\\+?[0-9 ().\\-/]+((x|ext\\.?|extension|#)\\s*[0-9]+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype digits = 0;
    for (const QChar c : text) digits += c.isDigit() ? 1 : 0;
    // The pattern alone would accept "()-", hence the count. It covers the whole text, extension
    // included, so "12 x 3" just reaches three.
    return digits >= 3 && number.match(text.trimmed()).hasMatch();
}

}  // namespace orv::gui
