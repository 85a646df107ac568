#pragma once
// The contact book file: root element "root" with the layout version, 64
// indentation levels, the book as the map "contacts". Layout 1 is the file
// the Windows program reads and writes; layout 2 adds each contact's e-mail
// address; layout 3 the phones, further e-mail addresses, note, UID, kept
// vCard properties, address kind and post box, and Anniversary events.

#include <cstdint>
#include <string_view>

#include "model/contact_book.h"
#include "model/events.h"
#include "serialization/output.h"

namespace orv {

inline constexpr std::int32_t book_indent_levels = 64;
inline constexpr std::int32_t highest_layout = 3;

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

// Reads a whole file into the book, in the layout its root's version
// attribute names: exactly "2" or "3" select those, a decimal number above
// 3 fails, anything else is layout 1. A later layout's file is read with or
// without its layout element, whichever follows the root. A failed load
// keeps the contacts completed before the failure. Returns the layout read.
std::int32_t load_book(std::string_view bytes, ContactBook& book);

// Whether the text is a book file as far as its root: load_book finds the
// root element it reads the book from. No for a vCard, a text file, an
// empty file or XML of another kind.
bool has_book_root(std::string_view bytes);

}  // namespace orv
