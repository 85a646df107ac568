// SPDX-License-Identifier: MIT
#include "interchange/mail_address.h"

#include "interchange/ascii.h"
#include "interchange/charset.h"
#include "interchange/mail_header.h"

namespace orv::interchange {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A word of a mailbox: an atom (a run of text up to white space or a
// special) or a quoted string; `raw` is its text as written, `text` what it
// says (a quoted string without its quotes and escapes).
struct Word {
    Bytes raw;
    Bytes text;
};

// The mailbox being read.
struct Mailbox {
    std::vector<Word> words;
    Bytes comment;  // the first comment, for the old form's name
    Bytes angle;    // between < and >, white space and comments left out
    bool has_angle = false;

    void clear() { *this = Mailbox(); }
};

// A comment from its "(" (nested comments and escapes included); returns
// the position after its ")" and appends what it says.
std::size_t read_comment(std::string_view value, std::size_t at, Bytes& text) {
    int depth = 0;
    for (std::size_t i = at; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            text += value[++i];
        } else if (c == '(') {
            if (depth++ > 0) text += c;
        } else if (c == ')') {
            if (--depth == 0) return i + 1;
            text += c;
        } else {
            text += c;
        }
    }
    return value.size();  // not closed: the rest is the comment
}

// A quoted string from its opening quote; returns the position after the
// closing one.
std::size_t read_quoted(std::string_view value, std::size_t at, Word& word) {
    word.raw += '"';
    for (std::size_t i = at + 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            word.raw.append({c, value[i + 1]});
            word.text += value[++i];
        } else if (c == '"') {
            word.raw += c;
            return i + 1;
        } else {
            word.raw += c;
            word.text += c;
        }
    }
    word.raw += '"';
    return value.size();
}

// White space runs become one space, control characters spaces, and the
// ends are trimmed.
Bytes single_spaced(std::string_view text) {
    Bytes out;
    bool space = false;
    for (const char c : text) {
        if (is_space(c) || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// local@domain: white space only inside a quoted local part.
bool holds_address(std::string_view address) {
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    const bool quoted = address.front() == '"' && address[at - 1] == '"' && at >= 2;
    for (std::size_t i = quoted ? at : 0; i < address.size(); ++i) {
        const char c = address[i];
        if (is_space(c) || c == '<' || c == '>' || c == ',' || c == ';' || c == '"') return false;
    }
    return true;
}

Bytes display_name(const Mailbox& box, std::string_view address) {
    Bytes phrase;
    for (const Word& word : box.words) {
        if (!phrase.empty()) phrase += ' ';
        phrase += word.text;
    }
    Bytes name = single_spaced(decode_header_text(box.has_angle && !phrase.empty() ? phrase : box.comment));
    // Quotes around the whole name are no part of it.
    while (name.size() >= 2 && (name.front() == '\'' || name.front() == '"') && name.back() == name.front())
        name = single_spaced(std::string_view(name).substr(1, name.size() - 2));
    if (iequals(name, address) || iequals(name, "<" + Bytes(address) + ">")) name.clear();
    return name;
}

void end_mailbox(Mailbox& box, std::vector<MailAddress>& out) {
    Bytes raw;
    if (box.has_angle) {
        // A route before the address ("@relay1,@relay2:") is no part of it.
        const std::size_t colon = box.angle.rfind(':');
        raw = colon == Bytes::npos ? box.angle : box.angle.substr(colon + 1);
    } else {
        for (const Word& word : box.words) raw += word.raw;
    }
    Bytes address;
    append_as_utf8(raw, Charset::unspecified, address);
    if (holds_address(address)) out.push_back({display_name(box, address), address});
    box.clear();
}

}  // namespace

std::vector<MailAddress> parse_address_list(std::string_view value) {
    std::vector<MailAddress> out;
    Mailbox box;
    bool spaced = true;  // white space (or a special) came before the next character
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (is_space(c)) {
            spaced = true;
            ++i;
        } else if (c == '(') {
            Bytes text;
            i = read_comment(value, i, text);
            if (box.comment.empty()) box.comment = text;
            spaced = true;
        } else if (c == '"') {
            Word word;
            i = read_quoted(value, i, word);
            // "ann"@example.org: a quoted local part joins its domain.
            if (!spaced && !box.words.empty()) {
                box.words.back().raw += word.raw;
                box.words.back().text += word.text;
            } else {
                box.words.push_back(std::move(word));
            }
            spaced = false;
        } else if (c == '<') {
            // An address in angle brackets; comments and white space in it go.
            box.has_angle = true;
            box.angle.clear();
            ++i;
            while (i < value.size() && value[i] != '>') {
                if (value[i] == '(') {
                    Bytes ignored;
                    i = read_comment(value, i, ignored);
                } else if (value[i] == '"') {
                    Word word;
                    i = read_quoted(value, i, word);
                    box.angle += word.raw;
                } else {
                    if (!is_space(value[i])) box.angle += value[i];
                    ++i;
                }
            }
            if (i < value.size()) ++i;
            spaced = true;
        } else if (c == ',' || c == ';') {
            end_mailbox(box, out);
            spaced = true;
            ++i;
        } else if (c == ':') {
            // A group: its name is no mailbox.
            if (!box.has_angle) box.clear();
            spaced = true;
            ++i;
        } else {
            std::size_t end = i;
            while (end < value.size() && !is_space(value[end]) && value[end] != '(' && value[end] != '"' &&
                   value[end] != '<' && value[end] != ',' && value[end] != ';' && value[end] != ':')
                ++end;
            // An encoded word that holds a ':' or a ';' (which its Q text
            // should not) ends at its "?=".
            if (value.compare(i, 2, "=?") == 0 && end < value.size() && (value[end] == ':' || value[end] == ';')) {
                // As far as an encoded word may reach (decode_header_text).
                const std::string_view word = value.substr(i, 1024);
                const std::size_t question = word.find('?', 2);
                const std::size_t found = question == std::string_view::npos || question + 3 > word.size()
                                              ? std::string_view::npos
                                              : word.find("?=", question + 3);
                const std::size_t close = found == std::string_view::npos ? found : i + found;
                if (close != std::string_view::npos && close + 2 > end) {
                    bool blank = false;
                    for (std::size_t k = end; k < close; ++k) blank = blank || is_space(value[k]);
                    if (!blank) end = close + 2;
                }
            }
            const std::string_view text = value.substr(i, end - i);
            if (!spaced && !box.words.empty()) {
                box.words.back().raw += text;
                box.words.back().text += text;
            } else {
                box.words.push_back({Bytes(text), Bytes(text)});
            }
            spaced = false;
            i = end;
        }
    }
    end_mailbox(box, out);
    return out;
}

}  // namespace orv::interchange
