// SPDX-License-Identifier: MIT
#include "model/book_text_scan.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "model/book_file.h"
#include "model/contact.h"
#include "model/tag_names.h"
#include "serialization/xml_writer.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define ORV_SCAN_X86 1
#endif

namespace orv {

namespace {

// With the length known when it is compiled, the comparison is a few
// instructions: it runs for every contact of the book.
template <std::size_t N>
bool take_prefix(std::string_view& text, const char (&prefix)[N]) {
    constexpr std::size_t size = N - 1;
    if (text.size() < size || std::memcmp(text.data(), prefix, size) != 0) return false;
    text.remove_prefix(size);
    return true;
}

bool take_prefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The start of a contact's line: its class and the V of its element name.
std::string_view contact_start() {
    static const std::string start =
        std::string("<class derived_type=\"") + Contact::static_class_name() + "\" name=\"V";
    return start;
}

// Decimal digits as the writer writes a number: no sign, no leading zero,
// at most ten of them.
std::optional<std::uint64_t> take_number(std::string_view& text) {
    std::size_t n = 0;
    std::uint64_t value = 0;
    while (n < text.size() && n <= 10 && text[n] >= '0' && text[n] <= '9')
        value = value * 10 + static_cast<unsigned>(text[n++] - '0');
    if (n == 0 || n > 10 || (n > 1 && text[0] == '0')) return std::nullopt;
    text.remove_prefix(n);
    return value;
}

TopLine read_top_line(std::string_view t, std::size_t at) {
    TopLine line;
    line.at = at;
    std::string_view rest = t.substr(at + 2);
    std::optional<std::uint64_t> index, id;
    if (std::string_view key = rest; take_prefix(key, "<unsigned_long name=\"K") && (index = take_number(key)) &&
                                     take_prefix(key, "\" value=\"") && (id = take_number(key)) &&
                                     take_prefix(key, "\"/>\n")) {
        line.kind = TopLine::key;
        line.index = *index;
        line.id = *id;
    } else if (std::string_view head = rest;
               take_prefix(head, contact_start()) && (index = take_number(head)) && take_prefix(head, "\" >\n")) {
        line.kind = TopLine::contact;
        line.index = *index;
    } else if (take_prefix(rest, "</map>\n")) {
        line.kind = TopLine::map_end;
    }
    return line;
}

// Whether a kept text's "<vector name=\"V...\" count=\"N\" >" says it is
// stored in more than one piece (or cannot be read as that line).
bool in_several_pieces(std::string_view text) {
    if (!take_prefix(text, "<vector name=\"V") || !take_number(text) || !take_prefix(text, "\" count=\"")) return true;
    const auto count = take_number(text);
    return !count || *count > 1 || !take_prefix(text, "\" >\n");
}

// What a physical line can hold of the values a query reads. Only lines
// laid out exactly as the writer writes them are judged; any other line (a
// value's second line, say) counts whole.
struct LineJudgement {
    enum What { counts, never, value } what = counts;
    std::size_t value_begin = 0, value_end = 0;  // of `value`, offsets in the line
};

LineJudgement judge_line(std::string_view line) {
    LineJudgement judgement;
    std::size_t tabs = 0;
    while (tabs < line.size() && line[tabs] == '\t') ++tabs;
    if (tabs == 0) return judgement;
    std::string_view rest = line.substr(tabs);
    if (std::string_view parse = rest; take_prefix(parse, "<string name=\"")) {
        const std::size_t name_end = parse.find('"');
        if (name_end == std::string_view::npos) return judgement;
        const std::string_view name = parse.substr(0, name_end);
        parse.remove_prefix(name_end);
        if (!take_prefix(parse, "\" length=\"") || !take_number(parse) || !take_prefix(parse, "\" value=\""))
            return judgement;
        const std::size_t value_begin = line.size() - parse.size();
        const std::size_t value_end = line.find('"', value_begin);
        if (value_end == std::string_view::npos || line.substr(value_end) != "\"/>") return judgement;
        const bool piece =
            name.size() > 1 && name[0] == 'V' && name.find_first_not_of("0123456789", 1) == std::string_view::npos;
        const bool read = piece || name == tags::contact::first || name == tags::contact::last ||
                          name == tags::contact::email || name == tags::email::address ||
                          name == tags::contact::formatted_name || name == tags::contact::org;
        judgement.what = read ? LineJudgement::value : LineJudgement::never;
        judgement.value_begin = value_begin;
        judgement.value_end = value_end;
        return judgement;
    }
    // A single tag other than a string holds names of members and classes,
    // and numbers.
    if (rest.size() < 2 || rest[0] != '<' || rest.back() != '>' || rest.find('<', 1) != std::string_view::npos)
        return judgement;
    const std::size_t name_begin = rest[1] == '/' ? 2 : 1;
    const std::size_t name_end = rest.find_first_of(" />", name_begin);
    if (rest.substr(name_begin, name_end - name_begin) != "string") judgement.what = LineJudgement::never;
    return judgement;
}

constexpr std::string_view vector_start = "<vector name=\"V";  // its 'V' is byte 14
constexpr std::size_t vector_v = 14;

constexpr bool is_lower_letter(char c) { return c >= 'a' && c <= 'z'; }

// A lower-case letter of the needle matches both cases: OR-ing 0x20 maps
// 'A' to 'a' and no other byte onto a lower-case letter.
constexpr char fold_mask(char n) { return is_lower_letter(n) ? 0x20 : 0; }

bool needle_at(const char* p, std::string_view needle) {
    for (std::size_t k = 0; k < needle.size(); ++k)
        if (static_cast<char>(p[k] | fold_mask(needle[k])) != needle[k]) return false;
    return true;
}

// What the scan has found so far, and the line of the last hit it judged.
class Finder {
public:
    Finder(std::string_view text, std::string_view needle) : t_(text), needle_(needle) {}

    void line(std::size_t at) { result_.lines.push_back(read_top_line(t_, at)); }

    // A '<' (foreign markup or a kept text's vector) or the needle may start at `at`.
    void other(std::size_t at) {
        if (t_[at] == '<' && at + 1 < t_.size()) {
            const char next = t_[at + 1];
            if (next == '!' || next == '?') result_.foreign_markup = true;
            if (next == 'v' && t_.compare(at, vector_start.size(), vector_start) == 0 &&
                in_several_pieces(t_.substr(at)))
                result_.several_pieces.push_back(at);
        }
        if (!needle_.empty() && t_.size() - at >= needle_.size() && needle_at(t_.data() + at, needle_)) hit(at);
    }

    // Every pattern at `at`, each within the text.
    void position(std::size_t at) {
        if (t_[at] == '\n' && t_.size() - at > 2 && t_[at + 1] == '\t' && t_[at + 2] == '<') line(at);
        other(at);
    }

    BookTextScan& result() { return result_; }

private:
    void hit(std::size_t at) {
        if (at >= line_end_) {
            const void* before = memrchr(t_.data(), '\n', at);
            line_begin_ = before == nullptr ? 0 : static_cast<const char*>(before) - t_.data() + 1;
            line_end_ = t_.find('\n', at);
            if (line_end_ == std::string_view::npos) line_end_ = t_.size();
            line_ = judge_line(t_.substr(line_begin_, line_end_ - line_begin_));
        }
        // The needle holds no quote, so it lies in a value or outside it.
        const std::size_t in_line = at - line_begin_;
        const bool counts = line_.what == LineJudgement::counts ||
                            (line_.what == LineJudgement::value && in_line >= line_.value_begin &&
                             in_line + needle_.size() <= line_.value_end);
        if (counts) result_.hits.push_back(at);
    }

    std::string_view t_;
    std::string_view needle_;
    BookTextScan result_;
    std::size_t line_begin_ = 0, line_end_ = 0;  // of the line of the last hit
    LineJudgement line_;
};

// The needle's first or last byte; for no needle one that the text of a
// book does not hold at both ends of a hit often (the finder ignores it).
char needle_end(std::string_view needle, bool front) {
    if (needle.empty()) return '\x7f';
    return front ? needle.front() : needle.back();
}

std::size_t reach(std::string_view needle) {
    return std::max<std::size_t>(vector_v, needle.empty() ? 0 : needle.size() - 1);
}

#ifdef ORV_SCAN_X86

// The vector loops test a chunk at a time and note the blocks with
// something in them; the finder takes them after the chunk, while its bytes
// are still in the cache. No call inside the loop lets the compiler keep
// the loop's constants in registers.
constexpr std::size_t chunk = 4096;

class Found {
public:
    void add(std::size_t at, std::uint32_t lines, std::uint32_t others) { blocks_[count_++] = {at, lines, others}; }

    void take_all(Finder& finder) {
        for (std::size_t b = 0; b < count_; ++b) {
            const std::size_t at = blocks_[b].at;
            for (std::uint32_t lines = blocks_[b].lines; lines != 0; lines &= lines - 1)
                finder.line(at + static_cast<std::size_t>(__builtin_ctz(lines)));
            for (std::uint32_t others = blocks_[b].others; others != 0; others &= others - 1)
                finder.other(at + static_cast<std::size_t>(__builtin_ctz(others)));
        }
    }

private:
    struct Block {
        std::size_t at;
        std::uint32_t lines, others;
    };
    Block blocks_[chunk / 16];
    std::size_t count_ = 0;
};

// The byte tests for 16 positions at a time. Bit k of a mask stands for
// position i + k: "line" for "\n\t<", "others" for a '<' followed by '!',
// '?' or a kept text's vector, or for the needle's first and last byte,
// each of them checked whole by the finder.
std::size_t scan_sse2(std::string_view t, std::size_t begin, std::size_t end, std::string_view needle, Finder& finder) {
    const char* p = t.data();
    const std::size_t last = needle.empty() ? 0 : needle.size() - 1;
    const __m128i newline = _mm_set1_epi8('\n'), tab = _mm_set1_epi8('\t'), open = _mm_set1_epi8('<');
    const __m128i bang = _mm_set1_epi8('!'), question = _mm_set1_epi8('?'), v_low = _mm_set1_epi8('v');
    const __m128i v_up = _mm_set1_epi8('V');
    // Both ends compared with 0x20 set, which lets through more than the
    // needle (the finder checks it whole) and keeps the constants few
    // enough for the registers.
    const __m128i first = _mm_set1_epi8(static_cast<char>(needle_end(needle, true) | 0x20));
    const __m128i final = _mm_set1_epi8(static_cast<char>(needle_end(needle, false) | 0x20));
    const __m128i x20 = _mm_set1_epi8(0x20);
    std::size_t i = begin;
    // Every block lies within the part, and every load within the text.
    const std::size_t limit = std::min(end, t.size() - std::min(t.size(), reach(needle)));
    while (i + 16 <= limit) {
        Found found_blocks;
        for (const std::size_t chunk_limit = std::min(limit, i + chunk); i + 16 <= chunk_limit; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 2));
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + vector_v));
            const __m128i z = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + last));
            const __m128i line = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(a, newline), _mm_cmpeq_epi8(b, tab)),
                                               _mm_cmpeq_epi8(c, open));
            const __m128i markup = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, bang), _mm_cmpeq_epi8(b, question)),
                                                _mm_and_si128(_mm_cmpeq_epi8(b, v_low), _mm_cmpeq_epi8(v, v_up)));
            const __m128i found =
                _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, x20), first), _mm_cmpeq_epi8(_mm_or_si128(z, x20), final));
            const __m128i others = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(a, open), markup), found);
            const auto line_bits = static_cast<std::uint32_t>(_mm_movemask_epi8(line));
            const auto other_bits = static_cast<std::uint32_t>(_mm_movemask_epi8(others));
            if ((line_bits | other_bits) != 0) found_blocks.add(i, line_bits, other_bits);
        }
        found_blocks.take_all(finder);
    }
    return i;
}

// The same 32 positions at a time, where the processor has AVX2.
__attribute__((target("avx2"))) std::size_t scan_avx2(std::string_view t, std::size_t begin, std::size_t end,
                                                      std::string_view needle, Finder& finder) {
    const char* p = t.data();
    const std::size_t last = needle.empty() ? 0 : needle.size() - 1;
    const __m256i newline = _mm256_set1_epi8('\n'), tab = _mm256_set1_epi8('\t'), open = _mm256_set1_epi8('<');
    const __m256i bang = _mm256_set1_epi8('!'), question = _mm256_set1_epi8('?'), v_low = _mm256_set1_epi8('v');
    const __m256i v_up = _mm256_set1_epi8('V');
    // Both ends compared with 0x20 set, which lets through more than the
    // needle (the finder checks it whole) and keeps the constants few
    // enough for the registers.
    const __m256i first = _mm256_set1_epi8(static_cast<char>(needle_end(needle, true) | 0x20));
    const __m256i final = _mm256_set1_epi8(static_cast<char>(needle_end(needle, false) | 0x20));
    const __m256i x20 = _mm256_set1_epi8(0x20);
    std::size_t i = begin;
    // Every block lies within the part, and every load within the text.
    const std::size_t limit = std::min(end, t.size() - std::min(t.size(), reach(needle)));
    while (i + 32 <= limit) {
        Found found_blocks;
        for (const std::size_t chunk_limit = std::min(limit, i + chunk); i + 32 <= chunk_limit; i += 32) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
            const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 2));
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + vector_v));
            const __m256i z = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + last));
            const __m256i line = _mm256_and_si256(
                _mm256_and_si256(_mm256_cmpeq_epi8(a, newline), _mm256_cmpeq_epi8(b, tab)), _mm256_cmpeq_epi8(c, open));
            const __m256i markup =
                _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(b, bang), _mm256_cmpeq_epi8(b, question)),
                                _mm256_and_si256(_mm256_cmpeq_epi8(b, v_low), _mm256_cmpeq_epi8(v, v_up)));
            const __m256i found = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(a, x20), first),
                                                   _mm256_cmpeq_epi8(_mm256_or_si256(z, x20), final));
            const __m256i others = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi8(a, open), markup), found);
            const __m256i any = _mm256_or_si256(line, others);
            if (_mm256_testz_si256(any, any)) continue;
            found_blocks.add(i, static_cast<std::uint32_t>(_mm256_movemask_epi8(line)),
                             static_cast<std::uint32_t>(_mm256_movemask_epi8(others)));
        }
        found_blocks.take_all(finder);
    }
    return i;
}

#endif

}  // namespace

std::string_view book_footer() {
    static const std::string footer = "\t</map>\n</" + std::string(tags::book::root) + ">\n";
    return footer;
}

std::optional<BookLayout> read_book_layout(std::string_view file) {
    static const std::string root =
        std::string(xml_declaration) + "\n<" + std::string(tags::book::root) + " version=\"";
    static const std::string layout_element =
        "<unsigned_long name=\"" + std::string(tags::book::layout) + "\" value=\"";
    static const std::string map = "<map name=\"" + std::string(tags::book::contacts) + "\" count=\"";
    const std::string_view footer = book_footer();
    std::string_view rest = file;
    if (!take_prefix(rest, root)) return std::nullopt;
    if (rest.empty() || rest[0] < '1' || rest[0] > '0' + highest_layout) return std::nullopt;
    const char layout = rest[0];
    rest.remove_prefix(1);
    if (!take_prefix(rest, "\">\n")) return std::nullopt;
    if (layout != '1') {
        if (!take_prefix(rest, layout_element) || rest.empty() || rest[0] != layout) return std::nullopt;
        rest.remove_prefix(1);
        if (!take_prefix(rest, "\"/>\n")) return std::nullopt;
    }
    if (!take_prefix(rest, map)) return std::nullopt;
    BookLayout result;
    result.count_begin = file.size() - rest.size();
    const auto count = take_number(rest);
    if (!count) return std::nullopt;
    result.count = *count;
    result.count_end = file.size() - rest.size();
    if (!take_prefix(rest, "\" >\n")) return std::nullopt;
    result.contacts_begin = file.size() - rest.size();
    if (rest.size() < footer.size() || rest.substr(rest.size() - footer.size()) != footer) return std::nullopt;
    result.contacts_end = file.size() - footer.size();
    return result;
}

BookTextScan scan_book_text(std::string_view text, std::string_view needle, bool vectorised, std::size_t parts) {
    if (parts == 0) {
        // A part of a few megabytes is worth a thread; a small book is
        // scanned before a thread would have started.
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        parts = std::clamp<std::size_t>(text.size() / (4 << 20), 1, std::min<std::size_t>(cores, 4));
    }
    // Each part finds what starts in it, reading past its end where a
    // pattern needs to.
    std::vector<Finder> finders;
    finders.reserve(parts);
    for (std::size_t k = 0; k < parts; ++k) finders.emplace_back(text, needle);
    const auto scan_part = [&](std::size_t k) {
        const std::size_t begin = text.size() * k / parts, end = text.size() * (k + 1) / parts;
        std::size_t done = begin;
#ifdef ORV_SCAN_X86
        if (vectorised)
            done = __builtin_cpu_supports("avx2") ? scan_avx2(text, begin, end, needle, finders[k])
                                                  : scan_sse2(text, begin, end, needle, finders[k]);
#else
        (void)vectorised;
#endif
        for (std::size_t at = done; at < end; ++at) finders[k].position(at);
    };
    std::vector<std::thread> threads;
    std::size_t k = 1;
    try {
        for (; k < parts; ++k) threads.emplace_back(scan_part, k);
    } catch (const std::system_error&) {
        // No thread to be had: the rest is scanned here.
    }
    for (std::size_t rest = k; rest < parts; ++rest) scan_part(rest);
    scan_part(0);
    for (std::thread& thread : threads) thread.join();

    BookTextScan result = std::move(finders[0].result());
    for (std::size_t f = 1; f < parts; ++f) {
        BookTextScan& more = finders[f].result();
        result.lines.insert(result.lines.end(), more.lines.begin(), more.lines.end());
        result.several_pieces.insert(result.several_pieces.end(), more.several_pieces.begin(),
                                     more.several_pieces.end());
        result.hits.insert(result.hits.end(), more.hits.begin(), more.hits.end());
        result.foreign_markup = result.foreign_markup || more.foreign_markup;
    }
    return result;
}

}  // namespace orv
