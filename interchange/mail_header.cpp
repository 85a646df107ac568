// SPDX-License-Identifier: MIT
#include "interchange/mail_header.h"

#include <optional>

#include "interchange/ascii.h"
#include "interchange/base64.h"
#include "interchange/charset.h"

namespace orv::interchange {

namespace {

// Gathers the header sections of mail from a stream of bytes, picks fields out of a section by
// name and turns their encoded words into UTF-8. MailHeaders is a state machine fed one byte at a
// time; its state lives in members, so a line may be split between two calls of add(). After the
// last piece finish() must run, or a header without a closing empty line is missing from
// headers(). A section then goes to header_field_values, and decode_header_text takes a text such
// as one of its values, trying encoded_word_at at each character that is not white space.
constexpr std::string_view mbox_separator = "From ";

// RFC 2047 allows 75 characters; some programs write longer words. Looking
// no further keeps a text of many "=?" from being read again and again.
constexpr std::size_t longest_word = 1024;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// One encoded word: "=?" charset ["*" language] "?" B|Q "?" text "?=".
struct EncodedWord {
    std::size_t end = 0;  // just after "?="
    Bytes charset;        // as named, without the language
    Bytes bytes;          // decoded
};

// Gives nothing unless a complete word starts at `at`; the caller then takes that character as
// plain text. For "=?UTF-8?Q?Zo=C3=AB?=" at 0, charset_end is 7, body 10, close 18 and end 20.
std::optional<EncodedWord> encoded_word_at(std::string_view whole, std::size_t at) {
    if (whole.compare(at, 2, "=?") != 0) return std::nullopt;
    const std::string_view text = whole.substr(0, at + longest_word);
    const std::size_t charset_end = text.find('?', at + 2);
    if (charset_end == std::string_view::npos || charset_end == at + 2 || charset_end + 3 > text.size() ||
        text[charset_end + 2] != '?')
        return std::nullopt;
    const std::string_view charset = text.substr(at + 2, charset_end - at - 2);
    const char encoding = to_upper(text[charset_end + 1]);
    if (encoding != 'B' && encoding != 'Q') return std::nullopt;
    const std::size_t body = charset_end + 3;
    // The search starts at the body: in "=?UTF-8?Q?=41?=" the '?' after Q and the '=' of "=41"
    // would otherwise pass for the closing "?=".
    const std::size_t close = text.find("?=", body);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view encoded = text.substr(body, close - body);
    for (const char c : charset)
        if (is_space(c)) return std::nullopt;
    for (const char c : encoded)
        if (is_space(c) || c == '?') return std::nullopt;

    EncodedWord word;
    word.end = close + 2;
    word.charset = charset.substr(0, charset.find('*'));
    if (encoding == 'B') {
        std::optional<Bytes> bytes = base64_decoded(encoded);
        if (!bytes) return std::nullopt;
        word.bytes = std::move(*bytes);
        return word;
    }
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '_') {
            word.bytes += ' ';
        } else if (c == '=' && i + 2 < encoded.size() && hex_value(encoded[i + 1]) >= 0 &&
                   hex_value(encoded[i + 2]) >= 0) {
            word.bytes += static_cast<char>(hex_value(encoded[i + 1]) * 16 + hex_value(encoded[i + 2]));
            i += 2;
        } else {
            word.bytes += c;
        }
    }
    return word;
}

}  // namespace

void MailHeaders::add(std::string_view bytes) {
    for (const char c : bytes) {
        if (skipping_) {
            skipping_ = c != '\n';
            continue;
        }
        if (in_header_) {
            header_ += c;
            // The first bytes of the input are compared as they come: "Fro" may still become the
            // separator, while "From:" differs at its fifth byte, which clears first_line_ and
            // leaves an ordinary header field.
            if (first_line_ && header_.size() <= mbox_separator.size()) {
                if (header_ == mbox_separator) {
                    // An mbox file: its first line is no field.
                    mbox_ = true;
                    skipping_ = true;
                    first_line_ = false;
                    header_.clear();
                    continue;
                }
                first_line_ = header_ == mbox_separator.substr(0, header_.size());
            }
            if (c == '\n') {
                // header_ already holds this line's own break, so that is taken off again. An
                // input that begins with an empty line gives an empty section.
                if (line_empty_) {
                    // The empty line ends the header and is not part of it.
                    header_.pop_back();
                    if (!header_.empty() && header_.back() == '\r') header_.pop_back();
                    headers_.push_back(std::move(header_));
                    header_.clear();
                    in_header_ = false;
                    // The line that closed the header counts as the empty line before a "From ",
                    // so a message without a body does not hide the next one.
                    blank_before_ = true;
                }
                first_line_ = false;
                line_empty_ = true;
            } else if (c != '\r') {
                line_empty_ = false;
            }
            continue;
        }
        // A body: only an mbox file has more to come.
        if (!mbox_) continue;
        if (c == '\n') {
            end_line();
            continue;
        }
        if (c != '\r') line_empty_ = false;
        if (line_head_.size() < mbox_separator.size()) {
            line_head_ += c;
            // "From " within a paragraph is body text; it begins a message just after an empty
            // line.
            if (blank_before_ && line_head_ == mbox_separator) {
                in_header_ = true;
                skipping_ = true;
                // The bytes of "From " had cleared this; the first header line has to start as
                // empty.
                line_empty_ = true;
                line_head_.clear();
            }
        }
    }
}

void MailHeaders::end_line() {
    blank_before_ = line_empty_;
    line_empty_ = true;
    line_head_.clear();
}

void MailHeaders::finish() {
    if (in_header_ && !header_.empty()) headers_.push_back(std::move(header_));
    header_.clear();
    in_header_ = false;
}

std::vector<Bytes> header_field_values(std::string_view header, std::string_view name) {
    std::vector<Bytes> values;
    // Points into `values`, which grows at the emplace_back alone; the pointer is set anew right
    // after it, so a reallocation cannot leave it dangling.
    Bytes* value = nullptr;  // the field being continued, when it is one of them
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        std::string_view line = header.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && is_blank(line.front())) {
            // The leading blank stays, so "Ann" continued by " Lee" reads "Ann Lee". Continuations
            // of other fields find a null pointer and are dropped.
            if (value != nullptr) value->append(line);
            continue;
        }
        value = nullptr;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // The name may be followed by blanks before its colon (an old form).
        if (!iequals(trim_blanks(line.substr(0, colon)), name)) continue;
        values.emplace_back(line.substr(colon + 1));
        value = &values.back();
    }
    return values;
}

Bytes decode_header_text(std::string_view text) {
    Bytes out;
    Bytes plain;         // raw bytes of text that is not encoded
    Bytes space;         // white space after the last word
    Bytes word_charset;  // of the encoded bytes not yet read
    Bytes word_bytes;
    bool after_word = false;  // the last thing seen was an encoded word
    const auto flush_plain = [&] {
        append_as_utf8(plain, Charset::unspecified, out);
        plain.clear();
    };
    const auto flush_words = [&] {
        if (word_charset.empty()) return;
        const Charset charset = charset_from_name(word_charset);
        append_as_utf8(word_bytes, charset == Charset::unknown ? Charset::unspecified : charset, out);
        word_charset.clear();
        word_bytes.clear();
    };
    // White space waits in `space` until what follows is known: between two words it is dropped,
    // elsewhere it is kept. "=?UTF-8?Q?a?= =?UTF-8?Q?b?= c" gives "ab c".
    for (std::size_t i = 0; i < text.size();) {
        if (is_space(text[i])) {
            space += text[i++];
            continue;
        }
        if (std::optional<EncodedWord> word = encoded_word_at(text, i)) {
            if (!after_word) {
                plain += space;
                flush_plain();
            } else if (!iequals(word->charset, word_charset)) {
                // Bytes of another character set cannot be read together with the ones waiting, so
                // those are converted first.
                flush_words();
            }
            if (word_charset.empty()) word_charset = word->charset;
            word_bytes += word->bytes;
            space.clear();
            after_word = true;
            i = word->end;
            continue;
        }
        flush_words();
        plain += space;
        space.clear();
        plain += text[i++];
        after_word = false;
    }
    // Words go out before the trailing white space, which follows them in the text.
    flush_words();
    plain += space;
    flush_plain();
    return out;
}

}  // namespace orv::interchange
