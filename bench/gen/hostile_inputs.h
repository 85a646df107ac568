// SPDX-License-Identifier: MIT
#pragma once
// Hostile documents for the parser and the reader, built at run time so that
// no large file is kept in the repository. Each builder takes its size, so
// that tests and benchmarks can scale them.

#include <cstddef>
#include <string>
#include <vector>

#include "serialization/types.h"

namespace orv::bench {

// One empty-element tag with `count` attributes a0, a1, ... whose values are
// padded so that the document has about `bytes` bytes.
Bytes many_attributes(std::size_t count, std::size_t bytes);

// `count` distinct attribute names of equal length that all have the same
// std::hash<std::string_view> value in libstdc++ (MurmurHash64A: two blocks
// whose mixed words differ only in the top bit cancel each other out).
std::vector<Bytes> colliding_names(std::size_t count);
// One empty-element tag whose attributes carry the given names and empty values.
Bytes tag_with_names(const std::vector<Bytes>& names);

// One tag with `big` attributes, then `small_tags` tags of 17 attributes each.
Bytes big_tag_then_small_tags(std::size_t big, std::size_t small_tags);

// Start tags nested `depth` deep, each name `name_length` bytes, then all
// their end tags. With `root_inside`, a one-contact book's root element
// stands at the bottom.
Bytes deep_nesting(std::size_t depth, std::size_t name_length, bool root_inside);

// `bytes` bytes of attribute text holding words and the reference &#38;.
Bytes huge_name(std::size_t bytes);
// A book with one contact (id 7) whose first name is huge_name(bytes).
Bytes huge_value(std::size_t bytes);

// A root start tag, then '&' and `bytes` bytes of tags and lines without ';'.
Bytes unterminated_reference(std::size_t bytes);

// A generated book of `contacts` contacts whose map count is `count_text`.
Bytes map_with_count(std::size_t contacts, const char* count_text);

// A book of two contacts (ids 1 and 2) with a comment between them that
// holds a generated book's `contacts` contacts as the writer writes them:
// places where the writer begins a contact, none of which the reader sees.
Bytes contacts_in_a_comment(std::size_t contacts);

// A book whose only contact has an events vector with count `count_text`
// followed by `events` events, then a second contact.
Bytes events_with_count(std::size_t events, const char* count_text);

// A book whose only contact (id 1) has `events` events, written compactly:
// no names, no line ends, dates of no parts.
Bytes many_events(std::size_t events);

}  // namespace orv::bench
