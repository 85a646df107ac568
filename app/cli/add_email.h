// SPDX-License-Identifier: MIT
#pragma once
// `orv add-email`: the senders of a mail message into the book, as mail
// clients pipe a message to khard's and abook's command of that name. The
// message (or an mbox file of several) is read from standard input whole
// before the book's lock is taken; each address of the chosen fields that
// no contact has yet goes to the contact of the same name, or becomes a
// contact of its own with the display name taken apart into first, middle
// and last name (interchange/person_name.h).

#include <string>

#include <vector>
#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

// [--parsable] [--header NAME]... BOOK
int AddEmailCommand(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
