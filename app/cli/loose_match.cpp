#include "app/cli/loose_match.h"

#include <QList>
#include <QStringView>

#include "app/cli/email_query.h"
#include "app/cli/shown_text.h"

namespace orv::cli {

namespace {

// Letters that no decomposition takes apart, as a person types them
// without the accent.
const char* Plain(char32_t c) {
    switch (c) {
        case U'ø': return "o";
        case U'ł': return "l";
        case U'đ': return "d";
        case U'æ': return "ae";
        case U'œ': return "oe";
        case U'ß': return "ss";
        case U'þ': return "th";
        case U'ı': return "i";
        default: return nullptr;
    }
}

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '(' || c == ')' || c == '-' || c == '.' || c == '/' || c == ' ';
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

}  // namespace

QString LooselyFolded(std::string_view bytes) {
    const QString decomposed =
        QString::fromStdString(ShownUtf8(bytes)).normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        if (const char* plain = Plain(c))
            folded += QLatin1String(plain);
        else
            folded += QString::fromUcs4(&c, 1);
    }
    return folded;
}

LooseQuery::LooseQuery(std::string_view query) : m_folded(LooselyFolded(query)) {
    bool number = !query.empty();
    for (const char c : query) number = number && IsNumberCharacter(c);
    if (number) m_digits = DigitsOf(query);
}

bool LooseQuery::Holds(std::string_view bytes) const { return LooselyFolded(bytes).contains(m_folded); }

bool LooseQuery::Names(const Contact& contact) const {
    return IsNamedBy(contact, [this](std::string_view bytes) { return Holds(bytes); });
}

bool LooseQuery::FindsNumber(std::string_view number) const {
    if (Holds(number)) return true;
    if (m_digits.empty()) return false;
    const std::string digits = DigitsOf(number);
    if (digits.find(m_digits) != std::string::npos) return true;
    // 07700 900123 is +44 7700 900123 written at home, and 0044 7700
    // 900123 the same from abroad; the country code has one to three digits.
    std::size_t zeros = 0;
    while (zeros < m_digits.size() && m_digits[zeros] == '0') ++zeros;
    std::size_t plus = 0;
    while (plus < number.size() && number[plus] == ' ') ++plus;
    if (zeros == 0 || zeros == m_digits.size() || plus == number.size() || number[plus] != '+') return false;
    const std::string national = m_digits.substr(zeros);
    for (std::size_t code = zeros >= 2 ? 0 : 1; code <= 3; ++code)
        if (code + national.size() <= digits.size() && digits.compare(code, national.size(), national) == 0)
            return true;
    return false;
}

}  // namespace orv::cli
