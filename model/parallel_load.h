// SPDX-License-Identifier: MIT
#pragma once
// Reading the contacts of a large book file on several threads at once: the
// text is cut where the writer begins a contact, each piece is read by a
// reader of its own and the pieces are joined in order. The bytes at a cut
// prove nothing by themselves (a comment or a value can hold them): a piece
// counts only when its reader ends exactly where the next piece begins, with
// the same elements open as where the map began.

#include <cstddef>
#include <string_view>

#include "model/book_file.h"
#include "model/contact_book.h"
#include "serialization/types.h"
#include "serialization/xml_input.h"
#include "serialization/xml_reader.h"

namespace orv {

// Whether a text of that size is worth cutting under the plan.
bool may_read_in_pieces(std::size_t text_size, const LoadPlan& plan);

enum class PiecesRead {
    all,      // the `count` entries are in the book
    not_cut,  // no place to cut: reader and book are as they were
    failed,   // a piece failed, or the pieces do not join up into `count` entries
};

// `reader` stands right after the start tag of the map of `count` entries
// (`name` their name), reading `input`, which spans the whole text. Reads
// the entries in pieces into `book`, on the calling thread and up to
// plan.threads - 1 others, and sets `pieces` to the number of pieces the
// text was cut into. After `failed` the book holds some of the entries and
// the text must be read again on one thread for the outcome.
PiecesRead read_contacts_in_pieces(XmlReader& reader, XmlInput& input, UnsignedLong count, ContactBook& book,
                                   const LoadPlan& plan, std::string_view name, std::size_t& pieces);

}  // namespace orv
