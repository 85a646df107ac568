// SPDX-License-Identifier: MIT
#include "app/storage/vcf_text.h"

#include "encoding/utf16.h"
#include "interchange/ascii.h"
#include "interchange/unfold.h"

namespace orv::storage {

using orv::interchange::iequals;

namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";
constexpr std::string_view begin_card = "BEGIN:VCARD";

enum class Marker { None, Begin, End };

// As the reader tells the markers: short lines only, blanks around them allowed.
Marker MarkerOf(std::string_view text) {
    // The limit counts the blanks too, since it is checked before trimming: BEGIN:VCARD has 11
    // characters, so a line with up to 9 blanks around it is a marker and one with 10 is not.
    if (text.size() > 20) return Marker::None;
    text = orv::interchange::trim_blanks(text);
    if (iequals(text, begin_card)) return Marker::Begin;
    if (iequals(text, "END:VCARD")) return Marker::End;
    return Marker::None;
}

bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// One pass over the unfolded lines, but the spans hold offsets into `text` itself, so a caller can
// cut out a card's bytes with their folding intact. Spans come in ascending order and never
// overlap.
std::vector<CardSpan> FindCards(std::string_view text) {
    std::vector<CardSpan> cards;
    orv::interchange::Unfolder unfolder(text);
    orv::interchange::LogicalLine logical;
    bool inCard = false;
    bool holdsLines = false;
    CardSpan current;
    const auto start = [&] {
        current = CardSpan{logical.offset, 0, logical.line, true};
        inCard = true;
        holdsLines = false;
    };
    while (unfolder.next(logical)) {
        // Skipped before holdsLines can be set, so BEGIN, a blank line and BEGIN again still count
        // as one repeated BEGIN.
        if (orv::interchange::trim_blanks(logical.text).empty()) continue;
        const Marker marker = MarkerOf(logical.text);
        if (!inCard) {
            if (marker == Marker::Begin) start();
            continue;
        }
        if (marker == Marker::Begin) {
            // A repeated BEGIN before anything else changes nothing; after
            // lines, the card before it was never closed.
            if (!holdsLines) continue;
            // The cut-off card stops exactly where the next one starts, so no text between the two
            // is lost.
            current.end = logical.offset;
            current.closed = false;
            cards.push_back(current);
            start();
            continue;
        }
        if (marker == Marker::End) {
            current.end = logical.end;
            cards.push_back(current);
            inCard = false;
            continue;
        }
        holdsLines = true;
    }
    // A card still open here takes the rest of the text, trailing blank lines included.
    if (inCard) {
        current.end = text.size();
        current.closed = false;
        cards.push_back(current);
    }
    return cards;
}

orv::Bytes DecodeText(orv::Bytes bytes, TextForm& form, bool& exact) {
    exact = true;
    if (orv::encoding::has_utf16_bom(bytes)) {
        form = bytes[0] == '\xFF' ? TextForm::Utf16Le : TextForm::Utf16Be;
        orv::Bytes text = orv::encoding::utf16_to_utf8(bytes);
        // Encoding the result again and comparing is the whole test. VcfBook::Save refuses to
        // write over the file it read when this is false.
        exact = EncodeText(text, form) == bytes;
        return text;
    }
    form = TextForm::Utf8;
    if (std::string_view(bytes).substr(0, utf8_bom.size()) == utf8_bom) {
        form = TextForm::Utf8WithBom;
        bytes.erase(0, utf8_bom.size());
    }
    return bytes;
}

orv::Bytes EncodeText(std::string_view text, TextForm form) {
    switch (form) {
        case TextForm::Utf8: return orv::Bytes(text);
        case TextForm::Utf8WithBom: return orv::Bytes(utf8_bom) + orv::Bytes(text);
        case TextForm::Utf16Le: return orv::encoding::utf8_to_utf16(text, true);
        case TextForm::Utf16Be: return orv::encoding::utf8_to_utf16(text, false);
    }
    return {};
}

TextStart KindOfStart(std::string_view head) {
    // Declared out here because `head` may become a view into it and is read until the return.
    orv::Bytes decoded;
    if (orv::encoding::has_utf16_bom(head)) {
        decoded = orv::encoding::utf16_to_utf8(head);
        head = decoded;
    } else if (head.substr(0, utf8_bom.size()) == utf8_bom) {
        head.remove_prefix(utf8_bom.size());
    }
    while (!head.empty() && IsBlankChar(head.front())) head.remove_prefix(1);
    if (head.empty()) return TextStart::Blank;
    if (head.front() == '<') return TextStart::Markup;
    // Only the start is compared, so a head that breaks off inside the marker, such as "BEGIN:VC",
    // gives Other.
    if (head.size() >= begin_card.size() && iequals(head.substr(0, begin_card.size()), begin_card))
        return TextStart::Card;
    return TextStart::Other;
}

std::string_view LineEndAt(std::string_view text, std::size_t at) {
    const std::size_t found = text.find_first_of("\r\n", at);
    // Also the result when `at` is at or past the end of the text.
    if (found == std::string_view::npos) return "\r\n";
    if (text[found] == '\n') return "\n";
    // For "A\r\nB" with `at` 0, found is 1 and the next character is '\n', which gives "\r\n". A
    // '\r' as the last character gives "\r".
    return found + 1 < text.size() && text[found + 1] == '\n' ? std::string_view("\r\n") : std::string_view("\r");
}

// Empty text counts as blank, so VcfBook::Compose drops a deleted card that had nothing before it
// without leaving an entry.
bool IsBlank(std::string_view text) {
    for (const char c : text)
        if (!IsBlankChar(c)) return false;
    return true;
}

}  // namespace orv::storage
