// SPDX-License-Identifier: MIT
#pragma once
// Contacts from the CSV files of address books (Google Contacts, Outlook,
// Thunderbird, and any table whose headings name fields in English,
// csv_headings.h): a heading row, then a contact a row. The text is UTF-8
// with or without its mark, UTF-16 after its mark, else Windows-1252
// (file_text.h); the cells as RFC 4180 has them (csv_cells.h).
//
// What goes where: the names to the contact's names (a row with only a
// whole name, "Name", has it taken apart as a display name is); e-mail
// addresses, phones, web and IM addresses in the order of their columns,
// the preferred one first (Google marks it "* "), several in one cell
// joined by " ::: "; the kind from the group's "Label"/"Type" cell, else
// from the heading ("Mobile Phone" is cell); a postal address from the
// columns that share its place ("Home Street", "Home City", ...) with a
// house number that begins the street as its number; a birthday and an
// anniversary as those programs write dates; groups (Google's own
// "* myContacts" left out); organisation, department, job title, nickname
// and note. Other columns are not read.
//
// A row that cannot be read is left out with a warning naming its line, as
// the vCard reader does (vcard_reader.h, with the same sink and result).

#include <string_view>

#include "interchange/vcard_reader.h"

namespace orv::interchange {

// The text begins with a heading row the heading table knows: names,
// e-mail addresses or phones among its columns.
bool looks_like_csv(std::string_view bytes);

void read_csv(std::string_view bytes, IReadSink& sink, const ReadOptions& options = {});
ReadResult read_csv(std::string_view bytes, const ReadOptions& options = {});

}  // namespace orv::interchange
