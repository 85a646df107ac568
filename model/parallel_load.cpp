// SPDX-License-Identifier: MIT
#include "model/parallel_load.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "serialization/work_count.h"

namespace orv {

namespace {

// The writer puts each entry of the book's map on a line of its own, one
// tab in, beginning with the element of its id.
constexpr std::string_view entry_start = "\n\t<unsigned_long name=\"K";
constexpr std::size_t before_tag = 2;  // the line feed and the tab
// A contact takes a few kilobytes in the file. A share of the text with no
// entry start this near its beginning is left to the piece before it, so
// that a text with few or none is not searched through.
constexpr std::size_t cut_search = 64 * 1024;

unsigned thread_count(const LoadPlan& plan) {
    return plan.threads != 0 ? plan.threads : std::max(1u, std::thread::hardware_concurrency());
}

std::size_t smallest_piece(const LoadPlan& plan) { return std::max<std::size_t>(plan.smallest_piece, 1); }

// The '<' of the first entry start whose '<' lies in [from, to), or `to`;
// the rest of its bytes may lie past `to`.
const char* find_entry(const char* from, const char* to, const XmlInput& input) {
    const char* p = static_cast<std::size_t>(from - input.begin) < before_tag ? input.begin + before_tag : from;
    const char* const first = p;
    while (p < to) {
        const void* found = std::memchr(p, '<', static_cast<std::size_t>(to - p));
        if (found == nullptr) {
            p = to;
            break;
        }
        p = static_cast<const char*>(found);
        if (static_cast<std::size_t>(input.end - p) + before_tag >= entry_start.size() &&
            std::memcmp(p - before_tag, entry_start.data(), entry_start.size()) == 0)
            break;
        ++p;
    }
    if (p > first) detail::count_work(static_cast<std::uint64_t>(p - first));
    return p < to ? p : to;
}

XmlInput placed_at(XmlInput input, const char* cursor) {
    input.cursor = cursor;
    return input;
}

// A piece after the first, read by a reader and into a book of its own.
struct Piece {
    Piece(const XmlInput& text, const char* begin, const char* stop_at, const XmlReader& from)
        : input(placed_at(text, begin)), reader(input, from), stop(stop_at) {}

    XmlInput input;
    XmlReader reader;
    const char* stop;  // where the next piece begins, or the end of the text
    ContactBook book;
    std::uint64_t entries = 0;
    bool joins = false;
};

// Reads entries from the reader's place for as long as an entry start lies
// between there and `stop`, where the next piece begins (the end of the text
// for the last piece). True when the element the reader would take next
// then begins at `stop` in the state `start` is in: the next piece, begun
// there in that state, reads on as this reader would. The last piece ends
// where the count says.
bool read_piece(XmlReader& reader, const XmlInput& input, const char* stop, bool last, const XmlReader& start,
                ContactBook& book, std::string_view name, std::uint64_t& entries, const std::atomic<bool>& given_up) {
    const char* next = find_entry(input.cursor, stop, input);
    while (next != stop) {
        if (given_up.load(std::memory_order_relaxed)) return false;
        book.read_entry(reader, name);
        ++entries;
        // An entry in another shape is read all the same. The next entry
        // start is looked for only once the reader has passed the one
        // found, so that no byte is looked at twice.
        if (input.cursor > next) next = find_entry(input.cursor, stop, input);
    }
    return last || reader.next_element_starts_at(stop, start);
}

}  // namespace

bool may_read_in_pieces(std::size_t text_size, const LoadPlan& plan) {
    return thread_count(plan) > 1 && text_size / 2 >= smallest_piece(plan);
}

PiecesRead read_contacts_in_pieces(XmlReader& reader, XmlInput& input, UnsignedLong count, ContactBook& book,
                                   const LoadPlan& plan, std::string_view name, std::size_t& pieces) {
    pieces = 1;
    const char* const contacts = input.cursor;
    const auto span = static_cast<std::size_t>(input.end - contacts);
    const std::size_t shares = std::min<std::size_t>(thread_count(plan), span / smallest_piece(plan));
    // A cut at the first entry start after each equal share of the bytes; a
    // share without one stays with the piece before it.
    std::vector<const char*> cuts;
    for (std::size_t k = 1; k < shares; ++k) {
        const char* const from = contacts + span * k / shares;
        const char* const share_end = contacts + span * (k + 1) / shares;
        const char* const to = from + std::min(cut_search, static_cast<std::size_t>(share_end - from));
        const char* const at = find_entry(from, to, input);
        if (at != to) cuts.push_back(at);
    }
    if (cuts.empty()) return PiecesRead::not_cut;
    pieces = cuts.size() + 1;

    // Every later piece begins in the state the reader is in now.
    XmlInput start_input = input;
    const XmlReader start(start_input, reader);
    std::vector<std::unique_ptr<Piece>> later;
    later.reserve(cuts.size());
    for (std::size_t k = 0; k < cuts.size(); ++k)
        later.push_back(std::make_unique<Piece>(input, cuts[k], k + 1 < cuts.size() ? cuts[k + 1] : input.end, start));

    // Once one piece fails the others stop: everything is read again.
    std::atomic<bool> given_up{false};
    const auto read_later = [&](Piece& piece, bool last) noexcept {
        try {
            piece.joins = read_piece(piece.reader, piece.input, piece.stop, last, start, piece.book, name,
                                     piece.entries, given_up);
        } catch (...) {
            piece.joins = false;
        }
        if (!piece.joins) given_up = true;
    };
    std::vector<std::jthread> threads;
    std::size_t started = 0;
    try {
        threads.reserve(later.size());
        for (; started < later.size(); ++started)
            threads.emplace_back(read_later, std::ref(*later[started]), started + 1 == later.size());
    } catch (...) {
        // No thread to be had: the rest is read here.
    }

    std::uint64_t entries = 0;
    bool joins = false;
    try {
        joins = read_piece(reader, input, cuts.front(), false, start, book, name, entries, given_up);
    } catch (...) {
        joins = false;
    }
    if (!joins) given_up = true;
    for (std::size_t k = started; k < later.size(); ++k) read_later(*later[k], k + 1 == later.size());
    for (std::jthread& thread : threads) thread.join();

    for (const auto& piece : later) {
        joins = joins && piece->joins;
        entries += piece->entries;
    }
    if (!joins || entries != count) return PiecesRead::failed;
    for (const auto& piece : later) book.append(std::move(piece->book));
    return PiecesRead::all;
}

}  // namespace orv
