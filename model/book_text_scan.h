// SPDX-License-Identifier: MIT
#pragma once
// A book file read as text, for a query that wants to read only some of its
// contacts. Only a file laid out exactly as this program's writer lays it
// out is taken apart here: the header, the contacts one after the other, each
// starting with the line of its id and the line of its class one tab deep,
// and the end of the map. The scan knows the lines XmlWriter writes; the
// names in them come from the list the class descriptions use
// (tag_names.h), so that a renamed tag cannot leave the scan behind.
//
// One pass over the contacts, as fast as memory delivers them, finds what a
// query needs before it reads any contact: the lines one tab deep (taken
// apart while their bytes are at hand), the kept vCard lines stored in more
// than one piece, markup the writer never writes (comments, CDATA,
// processing instructions), and where a needle occurs in text that can be
// one of the values a query looks at.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

// Where the parts of the file are.
struct BookLayout {
    std::size_t count_begin = 0, count_end = 0;  // the digits of the map's count
    std::size_t contacts_begin = 0;              // the first contact's id line
    std::size_t contacts_end = 0;                // the map's end line ("\t</map>")
    std::uint64_t count = 0;
};

// None when the header or the end is not the writer's.
std::optional<BookLayout> read_book_layout(std::string_view file);

// The end of the file after the contacts: the end of the map and the root.
std::string_view book_footer();

// A line one tab deep.
struct TopLine {
    enum Kind : std::uint8_t { key, contact, map_end, other };
    std::size_t at = 0;  // offset of the line feed before it
    Kind kind = other;
    std::uint64_t index = 0;  // N of the key's K<N> or the contact's V<N>
    std::uint64_t id = 0;     // the key's contact id
};

struct BookTextScan {
    std::vector<TopLine> lines;
    std::vector<std::size_t> several_pieces;  // "<vector name=\"V" of a kept text in two pieces or more
    std::vector<std::size_t> hits;            // the needle, where it can be a value the query reads
    bool foreign_markup = false;              // "<!" or "<?" occurs
};

// Scans `text`, which starts with the line feed before the first contact and
// runs to the end of the file. `needle` holds lower-case ASCII
// letters, which match either case, and other bytes, which match only
// themselves, none of them a quote, '<', '>', a line feed or a tab; an
// empty needle finds nothing. A hit counts when it lies in the value of a
// first name, last name, formatted name, organisation, e-mail address, an
// element of a list of texts (a nickname) or a piece of a kept text (or note)
// on a line laid out as the writer writes it, or on any other line (a
// value's second line, say); hits in markup and in other values do not.
// A large text is scanned in `parts` pieces at once, one thread each (0:
// as many as its size is worth, at most four). `vectorised` false takes the
// plain loop that the vector units must agree with.
BookTextScan scan_book_text(std::string_view text, std::string_view needle, bool vectorised = true,
                            std::size_t parts = 0);

}  // namespace orv
