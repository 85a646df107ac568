// SPDX-License-Identifier: MIT
#include "app/gui/field_check.h"

#include "app/gui/user_prompts.h"

#include <QRegularExpression>
#include <QWidget>

namespace orv::gui {

namespace {

// 16144 as "16,144", whatever the locale.
QString Grouped(std::size_t value) {
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

}  // namespace

bool TextFits(IUserPrompts& prompts, orv::Field field, std::string_view bytes, QWidget* control) {
    if (orv::check_field(field, bytes).fits) return true;
    prompts.ShowMessage(TooLongMessage(field));
    if (control) control->setFocus(Qt::OtherFocusReason);
    return false;
}

QString TooLongMessage(orv::Field field) {
    QString what = QString::fromStdString(orv::field_description(field, 0));
    what[0] = what[0].toUpper();
    // "The event details are", "the street is".
    const bool plural = what.endsWith(QLatin1Char('s')) && !what.endsWith(QLatin1String("address"));
    return QStringLiteral(
               "%1 %2 too long: at most %3 characters fit in the file (fewer when it holds quotes or < >, or "
               "letters such as \u00e9, which take the room of two or more)")
        .arg(what, plural ? QStringLiteral("are") : QStringLiteral("is"), Grouped(orv::field_limit(field)));
}

bool LooksLikeEmail(const QString& text) {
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
    return digits >= 3 && number.match(text.trimmed()).hasMatch();
}

}  // namespace orv::gui
