// SPDX-License-Identifier: MIT
#pragma once
// The header of a mail message (RFC 5322): fields "Name: value" up to the
// first empty line, each continued on the lines after it that begin with a
// space or a TAB (folded), lines ending in CR LF or LF; and the encoded
// words of RFC 2047 ("=?UTF-8?Q?Zo=C3=AB?=") that carry texts beyond ASCII.

#include <string_view>
#include <vector>

#include "serialization/types.h"

namespace orv::interchange {

// Collects the header of a message, or of each message of an mbox file
// (messages that each begin with a line "From ..." after an empty line, as
// a mail client writes several messages to a pipe), from the bytes as they
// arrive, in pieces of any size. A body is passed over and not kept.
class MailHeaders {
public:
    void add(std::string_view bytes);
    // The end of the input: a header that no empty line closed is one too.
    void finish();
    // The header sections, each with its line ends.
    const std::vector<Bytes>& headers() const { return headers_; }

private:
    void end_line();

    std::vector<Bytes> headers_;
    Bytes header_;              // the header being read
    bool in_header_ = true;     // else in a body
    bool first_line_ = true;    // of the whole input
    bool mbox_ = false;         // the input began with "From "
    bool skipping_ = false;     // the rest of a "From " line
    bool line_empty_ = true;    // the line so far holds nothing (a CR at most)
    bool blank_before_ = true;  // the line before this one was empty
    Bytes line_head_;           // the first bytes of a body line, up to five
};

// The values of every field of that name (case aside) in the header, in
// their order, unfolded: each line break before a space or TAB removed.
std::vector<Bytes> header_field_values(std::string_view header, std::string_view name);

// A header text in UTF-8 with its encoded words decoded, in B or Q, from
// UTF-8, US-ASCII, ISO-8859-1, ISO-8859-15 or Windows-1252 (a character set
// not known is read as UTF-8 when valid, else as Windows-1252, as is the
// rest of the text). White space between two encoded words goes, as RFC
// 2047 says, and the bytes of neighbouring words in one character set are
// read together, so a character cut in two between them arrives whole.
// What only looks like an encoded word stays as it is, and so does one of
// more than 1024 characters.
Bytes decode_header_text(std::string_view text);

}  // namespace orv::interchange
