// SPDX-License-Identifier: MIT
#include "app/cli/loose_match.h"

#include "app/cli/email_query.h"
#include "encoding/loose_folding.h"

namespace orv::cli {

namespace {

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

QString LooselyFolded(std::string_view bytes) { return QString::fromStdU32String(encoding::loosely_folded(bytes)); }

LooseQuery::LooseQuery(std::string_view query) : m_folded(LooselyFolded(query)) {
    // An empty query is no number. m_digits also stays empty for a query such as "+", and
    // FindsNumber then goes by the text alone.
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
    // Leading zeros are dropped only from a query that has other digits too, and only against a
    // number whose first character after blanks is a plus.
    if (zeros == 0 || zeros == m_digits.size() || plus == number.size() || number[plus] != '+') return false;
    const std::string national = m_digits.substr(zeros);
    // One leading zero means a country code must be skipped, so the search starts at 1; two or
    // more also allow 0. "07700 900123" leaves 7700900123, which matches 447700900123 at offset 2;
    // "0044 7700 900123" matches at 0. The size test comes first because compare throws when the
    // offset lies past the end.
    for (std::size_t code = zeros >= 2 ? 0 : 1; code <= 3; ++code)
        if (code + national.size() <= digits.size() && digits.compare(code, national.size(), national) == 0)
            return true;
    return false;
}

}  // namespace orv::cli
