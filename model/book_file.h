// SPDX-License-Identifier: MIT
#pragma once
// The contact book file: root element "root" with the layout version, 64
// indentation levels, the book as the map "contacts". Layout 1 is the file
// the Windows program reads and writes; layout 2 adds each contact's e-mail
// address; layout 3 the phones, further e-mail addresses, note, UID, kept
// vCard properties, address kind and post box, and Anniversary events;
// layout 4 the rest of the name (FN, prefixes, additional names,
// suffixes), nicknames, organisation, title, role, web addresses,
// categories, photo and instant-messaging addresses.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/contact_book.h"
#include "model/events.h"
#include "serialization/output.h"

namespace orv {

inline constexpr std::int32_t book_indent_levels = 64;
inline constexpr std::int32_t highest_layout = 4;

// Whether layout 1 holds the event: the Windows program knows Birthday,
// Meeting and Gig.
bool layout_1_holds(const IEvent& event);

// Whether needed_layout counts the contacts' stored UIDs. A book file
// leaves out a UID that the contact's id and names give back (see the
// document's save), and asks what the book needs besides.
enum class StoredUids { count, ignore };

// The lowest layout that holds everything the book holds.
std::int32_t needed_layout(const ContactBook& book, StoredUids uids = StoredUids::count);

// Writes the whole file text in the lowest layout that holds the book and
// returns that layout. A text too long for a line of the file fails with a
// message naming the contact and the field; the output then holds a
// partial text.
std::int32_t save_book(const ContactBook& book, IOutput& output);

// The layout a root's version attribute names (none: layout 1) for a
// program that reads the layouts 1 to `highest`: exactly "2" to that number
// select those, a decimal number above it fails ("This book uses file
// layout 5; this program reads layouts 1 to 4"), anything else is layout 1,
// as the Windows program reads it. The earlier program read up to layout 3.
std::int32_t layout_from_root(const std::string_view* version, std::int32_t highest = highest_layout);

// How load_book may spread the reading of the contacts over threads: the
// text is cut where the writer begins a contact, the pieces are read at the
// same time and joined in order. Any text it cannot cut so, and any piece
// that fails, is read on the calling thread alone, so that the book, the
// layout and every error are the same as read that way.
struct LoadPlan {
    // Threads at most, the calling one included; 0: one per processor.
    unsigned threads = 0;
    // Bytes of contacts a piece holds at least. A thread costs little time
    // to start, but its stack and its part of the heap take address space
    // that a process may have little of; a book of fewer than about 16,000
    // contacts is read on the calling thread alone.
    std::size_t smallest_piece = std::size_t{16} << 20;
};

// How a load went: the number of pieces the contacts were cut into (1: read
// on the calling thread alone), and whether all were read again on the
// calling thread after a piece failed or the pieces did not join up.
struct LoadWay {
    std::size_t pieces = 1;
    bool read_again = false;
};

// Reads a whole file into the book, in the layout its root's version
// attribute names (layout_from_root). A later layout's file is read with or
// without its layout element, whichever follows the root. A failed load
// keeps the contacts completed before the failure. Returns the layout read.
std::int32_t load_book(std::string_view bytes, ContactBook& book, const LoadPlan& plan = {}, LoadWay* way = nullptr);

// Whether the text is a book file as far as its root: load_book finds the
// root element it reads the book from. No for a vCard, a text file, an
// empty file or XML of another kind.
bool has_book_root(std::string_view bytes);

}  // namespace orv
