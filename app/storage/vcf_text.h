// SPDX-License-Identifier: MIT
#pragma once
// The text of a file of vCards, taken apart as a book kept in it needs it:
// where each card begins and ends, so that a save writes every card that did
// not change with exactly the bytes it had (its version, its folding, its
// line ends), and how the file stores its characters, so that the text goes
// back in the same form.

#include <cstddef>
#include <string_view>
#include <vector>

#include "serialization/types.h"

namespace orv::storage {

// One card of a text: from the start of its BEGIN:VCARD line to just past
// the line break of its END:VCARD line, as the vCard reader finds them (the
// lines unfolded as it unfolds them, the markers in any case).
struct CardSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t line = 0;  // 1-based line of BEGIN:VCARD
    // False for a card that another BEGIN:VCARD or the end of the text cut
    // off before its END:VCARD.
    bool closed = true;
};

// The cards of `text`, in order. What lies between them (blank lines, lines
// outside any card) belongs to none.
std::vector<CardSpan> FindCards(std::string_view text);

// How a file holds its text. The book works on UTF-8; UTF-16 goes back as
// UTF-16 in its byte order, and a byte order mark goes back where it was.
enum class TextForm { Utf8, Utf8WithBom, Utf16Le, Utf16Be };

// The file's bytes as UTF-8 text without byte order mark, and their form;
// `exact` says whether EncodeText gives the bytes back (UTF-16 may hold
// code units that are no characters).
orv::Bytes DecodeText(orv::Bytes bytes, TextForm& form, bool& exact);
// The UTF-8 text in the form of the file. UTF-8 that is not valid cannot be
// UTF-16: each such byte becomes U+FFFD there.
orv::Bytes EncodeText(std::string_view text, TextForm form);

// What the first bytes of a file say it holds.
enum class TextStart {
    Card,    // BEGIN:VCARD, any case, after blanks and a byte order mark (UTF-8 or UTF-16)
    Blank,   // nothing but blanks and a byte order mark: an empty file too
    Markup,  // '<', as an XML book begins
    Other,
};
TextStart KindOfStart(std::string_view head);

// The line end of the line that begins at `at`: "\r\n", "\n" or "\r"; "\r\n"
// for a line that has none.
std::string_view LineEndAt(std::string_view text, std::size_t at);

// Whether the text holds nothing but spaces, tabs and line breaks.
bool IsBlank(std::string_view text);

}  // namespace orv::storage
