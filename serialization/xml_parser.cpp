// SPDX-License-Identifier: MIT
#include "serialization/xml_parser.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>
#include <random>
#include <string>

#include "serialization/byte_scan.h"
#include "serialization/error.h"
#include "serialization/scan_counters.h"
#include "serialization/work_count.h"

namespace orv {

XmlInput::XmlInput(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw_error("XmlInput: a document of " + std::to_string(bytes.size()) +
                    " bytes is larger than 4294967295 bytes");
    begin = bytes.data();
    end = begin + bytes.size();
    size = static_cast<std::uint32_t>(bytes.size());
    cursor = begin;
}

namespace {

constexpr std::string_view none_text = "<none>";

bool is_white(char c) { return detail::is_xml_white(c); }

// SipHash-1-3 under a key drawn once per process: names chosen to collide
// under a fixed hash (std::hash is one) cannot be made to collide here, so
// a tag with many attributes costs linear work.
struct HashKey {
    std::uint64_t k0, k1;
};

HashKey make_hash_key() {
    try {
        std::random_device device;
        const auto word = [&device] { return std::uint64_t{device()} << 32 | device(); };
        return {word(), word()};
    } catch (const std::exception&) {
        // No entropy source: a key from the clock and an address still differs between runs.
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return {now, reinterpret_cast<std::uintptr_t>(&now) ^ 0x9e3779b97f4a7c15ULL};
    }
}

constexpr std::uint64_t rotl(std::uint64_t x, int bits) { return x << bits | x >> (64 - bits); }

std::uint64_t keyed_hash(std::string_view text) {
    static const HashKey key = make_hash_key();
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ key.k0, v1 = 0x646f72616e646f6dULL ^ key.k1;
    std::uint64_t v2 = 0x6c7967656e657261ULL ^ key.k0, v3 = 0x7465646279746573ULL ^ key.k1;
    const auto round = [&] {
        v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
        v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
    };
    const std::size_t whole = text.size() & ~std::size_t{7};
    for (std::size_t i = 0; i < whole; i += 8) {
        std::uint64_t m;  // byte order does not matter for a table hash
        std::memcpy(&m, text.data() + i, 8);
        v3 ^= m;
        round();
        v0 ^= m;
    }
    std::uint64_t last = std::uint64_t{text.size() & 0xff} << 56;
    for (std::size_t i = whole; i < text.size(); ++i)
        last |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * (i - whole));
    v3 ^= last;
    round();
    v0 ^= last;
    v2 ^= 0xff;
    round();
    round();
    round();
    detail::count_work(text.size());
    return v0 ^ v1 ^ v2 ^ v3;
}

// An item cut off by the end of the input: parse_next discards whatever
// stands at the end, so the kind is of no consequence.
TokenKind cut_off(XmlInput& input) {
    input.cursor = input.end;
    return TokenKind::character_data;
}

}  // namespace

TokenKind XmlParser::reset(XmlInput& input) {
    open_tags_.clear();
    odd_open_tags_ = 0;
    attribute_count_ = 0;
    element_name_ = {};
    token_ = {};
    root_seen_ = false;
    line_ = 1;
    // A UTF-8 byte-order mark that some editors put first is never part of
    // the text; anywhere else its bytes are character data like any other.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (std::string_view(input.cursor, static_cast<std::size_t>(input.end - input.cursor)).starts_with(byte_order_mark))
        input.cursor += byte_order_mark.size();
    skip_white_space(input);
    return input.cursor < input.end ? TokenKind::document_start : TokenKind::document_end;
}

void XmlParser::skip_white_space_byte_by_byte(XmlInput& input) {
    const char* p = input.cursor;
    while (p < input.end && is_white(*p)) {
        if (*p == '\n') ++line_;
        ++p;
    }
    detail::count_work(static_cast<std::uint64_t>(p - input.cursor));
    input.cursor = p;
}

TokenKind XmlParser::parse_item(XmlInput& input) {
    input_end_ = input.end;
    const TokenKind kind = scan_token(input);
    // The last item of the buffer is never delivered.
    if (input.cursor >= input.end) return TokenKind::document_end;

    switch (kind) {
        case TokenKind::start_tag:
        case TokenKind::empty_tag:
            attribute_count_ = 0;
            if (!parse_element()) throw_error("parse_element: ");
            root_seen_ = true;
            if (kind == TokenKind::start_tag) push_open_tag(element_name_);
            break;
        case TokenKind::end_tag:
            parse_element_end();
            if (element_name_.empty()) throw_error("parse_element_end");
            if (open_tags_.empty()) throw_error("unmatched tag - close with matched open");
            if (!detail::same_bytes(element_name_, open_tags_.back()))
                throw_error("unmatched tag - close does not match previous open: " + Bytes(open_tags_.back()));
            pop_open_tag();
            break;
        case TokenKind::processing_instruction: skip_white_space(input); break;
        case TokenKind::character_data:
            if (!root_seen_) {
                detail::count_work(token_.size());
                for (const char c : token_) {
                    if (!is_white(c))
                        throw_error("found non whitespace chars data outside the root element " + Bytes(token_));
                }
            }
            break;
        case TokenKind::cdata_section:
            if (open_tags_.empty()) throw_error("found CDATA data outside the root element ");
            break;
        case TokenKind::lexical_error:
            throw_error("Lexical error in document at line " + std::to_string(line_) + ": " + Bytes(token_));
        default: break;
    }
    return kind;
}

TokenKind XmlParser::next_element(XmlInput& input) {
    for (;;) {
        // The indentation between two tags inside the root needs no item of
        // its own: nothing is checked in it but its line feeds.
        if (root_seen_) {
            skip_white_space(input);
            if (input.cursor == input.end) return TokenKind::document_end;
        }
        const TokenKind kind = parse_next(input);
        if (kind == TokenKind::start_tag || kind == TokenKind::empty_tag || kind == TokenKind::document_end)
            return kind;
    }
}

TokenKind XmlParser::scan_token(XmlInput& input) {
    token_ = {};
    if (input.cursor >= input.end) return TokenKind::character_data;
    return *input.cursor == '<' ? scan_markup(input) : scan_character_data(input);
}

TokenKind XmlParser::scan_character_data(XmlInput& input) {
    const char* p = input.cursor;
    const char* const end = input.end;
    const char* const start = p;
    const char* run = p;  // start of the bytes not yet copied to decoded_
    bool decoding = false;
    // Most character data is the indentation between two tags.
    while (p < end && is_white(*p)) {
        if (*p == '\n') ++line_;
        ++p;
    }
    detail::count_work(static_cast<std::uint64_t>(p - start));
    if (p == end || *p == '<') {
        token_ = std::string_view(start, static_cast<std::size_t>(p - start));
        input.cursor = p;
        return TokenKind::character_data;
    }
    for (;;) {
        p = detail::find_first_of(p, end, '<', '&', '\n');
        if (p == end || *p == '<') break;
        if (*p == '\n') {
            ++line_;
            ++p;
            continue;
        }
        // A reference runs to the next ';' or NUL, markup included.
        if (!decoding) {
            decoded_.clear();
            decoding = true;
        }
        decoded_.append(run, p);
        detail::count_work(static_cast<std::uint64_t>(p - run));
        const char* const name = ++p;
        for (;;) {
            p = detail::find_first_of(p, end, ';', '\0', '\n');
            if (p == end) return cut_off(input);
            if (*p != '\n') break;
            ++line_;
            ++p;
        }
        decoded_ += decode_reference(std::string_view(name, static_cast<std::size_t>(p - name)));
        run = ++p;
    }
    if (decoding) {
        decoded_.append(run, p);
        detail::count_work(static_cast<std::uint64_t>(p - run));
        token_ = decoded_;
    } else {
        token_ = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    input.cursor = p;
    return TokenKind::character_data;
}

char XmlParser::decode_reference(std::string_view name) const {
    if (name == "lt") return '<';
    if (name == "apos") return '\'';
    if (name == "#163") return static_cast<char>(0xA3);
    return ' ';
}

TokenKind XmlParser::scan_markup(XmlInput& input) {
    const char* const start = input.cursor;
    const char* const end = input.end;
    const char* p = start + 1;
    if (p == end) return cut_off(input);
    const char second = *p;
    if (second == '!') return scan_bang(input, start);

    TokenKind kind = TokenKind::start_tag;
    if (second == '/')
        kind = TokenKind::end_tag;
    else if (second == '?')
        kind = TokenKind::processing_instruction;
    else if (second == '\n')
        ++line_;  // the second byte of a tag is taken untested
    ++p;

    // The item ends at the first '>'; a '<' before it is an error. Values
    // start after the second byte, so this pass also tells the reader
    // whether any of them can hold a reference.
    tag_has_ampersand_ = false;
    for (;;) {
        p = detail::find_first_of(p, end, '>', '<', '\n', '&');
        if (p == end) return cut_off(input);
        const char c = *p++;
        if (c == '>') break;
        if (c == '<') {
            token_ = std::string_view(start, static_cast<std::size_t>(p - start));
            input.cursor = p;
            return TokenKind::lexical_error;
        }
        if (c == '&')
            tag_has_ampersand_ = true;
        else
            ++line_;
    }
    token_ = std::string_view(start, static_cast<std::size_t>(p - start));
    input.cursor = p;
    const char before_close = p[-2];
    if (kind == TokenKind::processing_instruction) {
        if (token_.size() > 3 && before_close != '?') return TokenKind::lexical_error;
        return kind;
    }
    if (kind == TokenKind::start_tag && before_close == '/') return TokenKind::empty_tag;
    return kind;
}

TokenKind XmlParser::scan_bang(XmlInput& input, const char* start) {
    const char* const end = input.end;
    const char* p = start + 2;
    if (p == end) return cut_off(input);

    if (*p == '[') {
        // "[CDATA[" is taken as one block of seven bytes.
        if (end - p < 7) return cut_off(input);
        const bool opener_ok = std::memcmp(p, "[CDATA[", 7) == 0;
        for (int i = 0; i < 7; ++i)
            if (p[i] == '\n') ++line_;
        p += 7;
        if (!opener_ok) {
            input.cursor = p;
            return TokenKind::lexical_error;
        }
        const char* const content = p;
        detail::BracketRun brackets;
        for (;;) {
            if (p == end) return cut_off(input);
            const char c = *p++;
            if (c == '>' && brackets.closes()) break;
            brackets.next(c);
            if (c == '\n') ++line_;
        }
        detail::count_work(static_cast<std::uint64_t>(p - content));
        token_ = std::string_view(content, static_cast<std::size_t>(p - 3 - content));
        input.cursor = p;
        return TokenKind::cdata_section;
    }

    if (*p == '-') {
        ++p;
        if (p == end) return cut_off(input);
        const char fourth = *p++;
        if (fourth == '\n') ++line_;
        if (fourth != '-') {
            token_ = std::string_view(start, 3);
            input.cursor = p;
            return TokenKind::lexical_error;
        }
        int dashes = 0;
        for (;;) {
            if (p == end) return cut_off(input);
            const char c = *p++;
            if (c == '\n') ++line_;
            if (c != '-') {
                dashes = 0;
                continue;
            }
            if (++dashes < 2) continue;
            // Two dashes inside a comment must close it.
            if (p == end) return cut_off(input);
            const char after = *p++;
            if (after == '\n') ++line_;
            detail::count_work(static_cast<std::uint64_t>(p - start));
            token_ = std::string_view(start, static_cast<std::size_t>(p - start));
            input.cursor = p;
            return after == '>' ? TokenKind::comment : TokenKind::lexical_error;
        }
    }

    // A declaration ends at the '>' that balances its '<'.
    detail::DeclarationDepth depth;
    for (;;) {
        if (p == end) return cut_off(input);
        const char c = *p++;
        if (c == '<')
            depth.open();
        else if (c == '>' && depth.close())
            break;
        else if (c == '\n')
            ++line_;
    }
    detail::count_work(static_cast<std::uint64_t>(p - start));
    token_ = std::string_view(start, static_cast<std::size_t>(p - start));
    input.cursor = p;
    return TokenKind::declaration;
}

bool XmlParser::parse_element() {
    // The token starts with '<' and ends with its only '>', which bounds every scan.
    const std::string_view s = token_;
    const char* const base = s.data();
    const char* const last = base + s.size() - 1;
    element_name_ = {};
    if (s[1] == '>') return false;
    const char* p = detail::find_white_or(base + 1, last, '>', '=', '/');
    element_name_ = std::string_view(base + 1, static_cast<std::size_t>(p - base - 1));

    for (;;) {
        while (is_white(*p)) ++p;
        if (*p == '>' || *p == '/') return !element_name_.empty();
        if (*p == '=') return false;

        const char* const name_start = p;
        p = detail::find_white_or(p, last, '>', '=', '=');
        if (*p == '>') return false;
        const std::string_view name(name_start, static_cast<std::size_t>(p - name_start));

        while (is_white(*p)) ++p;
        if (*p != '=') return false;
        ++p;
        while (is_white(*p)) ++p;

        const char quote = *p;
        if (quote != '"' && quote != '\'') return false;
        const char* const value_start = ++p;
        // Reaching the closing '>' inside the value fails.
        p = detail::find_byte(p, last, quote);
        if (p == last) return false;
        const std::string_view value(value_start, static_cast<std::size_t>(p - value_start));
        ++p;

        if (!is_white(*p) && *p != '/' && *p != '>') return false;
        while (is_white(*p)) ++p;
        add_attribute(name, value);
        if (*p == '>') return !element_name_.empty();
    }
}

inline void XmlParser::add_attribute(std::string_view name, std::string_view value) {
    if (!try_add_attribute(name, value)) throw_error(Bytes(name) + " is already defined");
}

bool XmlParser::try_add_many_attribute(std::string_view name, std::string_view value) {
    if (attribute_count_ == linear_attribute_limit) index_attributes(4 * linear_attribute_limit);
    // At most half full, so that probe runs stay short.
    else if (2 * (attribute_count_ + 1) > index_mask_ + 1)
        index_attributes(2 * (index_mask_ + 1));
    if (attribute_count_ == attributes_.size()) attributes_.resize(attributes_.size() * 2);
    attributes_[attribute_count_] = Attribute(name, value);
    if (!index_attribute(static_cast<std::uint32_t>(attribute_count_))) return false;
    ++attribute_count_;
    return true;
}

namespace {

bool is_odd_tag_name(std::string_view name) {
    return !name.empty() && (name.front() == '<' || name.find('&') != std::string_view::npos);
}

}  // namespace

void XmlParser::push_open_tag(std::string_view name) {
    if (is_odd_tag_name(name)) ++odd_open_tags_;
    open_tags_.push_back(name);
}

void XmlParser::pop_open_tag() {
    if (odd_open_tags_ != 0 && is_odd_tag_name(open_tags_.back())) --odd_open_tags_;
    open_tags_.pop_back();
}

void XmlParser::index_attributes(std::size_t slot_count) {
    // Only this tag's slots are cleared, so a huge tag makes later tags no slower.
    const std::size_t old_count = attribute_count_ > linear_attribute_limit ? index_mask_ + 1 : 0;
    std::vector<std::uint64_t> old_entries(index_slots_.begin(),
                                           index_slots_.begin() + static_cast<std::ptrdiff_t>(old_count));
    if (index_slots_.size() < slot_count) index_slots_.resize(slot_count);
    std::fill_n(index_slots_.begin(), slot_count, std::uint64_t{0});
    detail::count_work(slot_count + old_count);
    index_mask_ = slot_count - 1;
    if (old_count == 0) {
        for (std::size_t i = 0; i < attribute_count_; ++i) index_attribute(static_cast<std::uint32_t>(i));
        return;
    }
    // Entries keep their hash, so growing the table hashes no name again.
    for (const std::uint64_t entry : old_entries) {
        if (entry == 0) continue;
        std::size_t slot = (entry >> 32) & index_mask_;
        while (index_slots_[slot] != 0) {
            detail::count_work(1);
            slot = (slot + 1) & index_mask_;
        }
        index_slots_[slot] = entry;
    }
}

bool XmlParser::index_attribute(std::uint32_t position) {
    const std::string_view name = attributes_[position].first;
    // One half of the hash picks the slot and is kept beside the position,
    // so that names are compared only when their hashes agree.
    const std::uint64_t hash = keyed_hash(name) & 0xffffffff00000000ULL;
    const std::uint64_t entry = hash | (std::uint64_t{position} + 1);
    for (std::size_t slot = (hash >> 32) & index_mask_;; slot = (slot + 1) & index_mask_) {
        detail::count_work(1);
        const std::uint64_t held = index_slots_[slot];
        if (held == 0) {
            index_slots_[slot] = entry;
            return true;
        }
        if ((held ^ entry) >> 32 == 0 && detail::same_bytes(attributes_[(held & 0xffffffffu) - 1].first, name))
            return false;
    }
}

void XmlParser::parse_element_end() {
    const std::string_view s = token_;
    std::size_t i = 2;
    while (i + 1 < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\n' && s[i] != '\r') ++i;
    detail::count_work(i);
    element_name_ = s.substr(2, i - 2);
}

bool XmlParser::same_open_elements(const XmlParser& other) const {
    if (root_seen_ != other.root_seen_ || open_tags_.size() != other.open_tags_.size()) return false;
    for (std::size_t i = 0; i < open_tags_.size(); ++i)
        if (!detail::same_bytes(open_tags_[i], other.open_tags_[i])) return false;
    return true;
}

const std::string_view* XmlParser::find_attribute(std::string_view name) const {
    // Names within a tag are unique, so the direction does not matter; the
    // attribute a reader wants ("value", "count") usually stands last.
    for (std::size_t i = attribute_count_; i-- > 0;)
        if (detail::same_bytes(attributes_[i].first, name)) return &attributes_[i].second;
    return nullptr;
}

std::string_view XmlParser::attribute(std::string_view name) const {
    const std::string_view* value = find_attribute(name);
    return value != nullptr ? *value : none_text;
}

}  // namespace orv
