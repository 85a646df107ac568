// SPDX-License-Identifier: MIT
#pragma once
// `orv phone` and `orv postaddress`: the phone numbers and the postal
// addresses of the contacts a query finds (loose_match.h), in the lines
// khard's commands of those names print, so that what reads khard's
// --parsable output reads orv's: NUMBER<TAB>NAME<TAB>KIND, and for an
// address khard's form of it (a Python dict of the seven parts of ADR),
// TAB, the name, TAB, the kind.

#include <string>

#include <vector>
#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

// [--parsable] BOOK QUERY
int PhoneCommand(doc::CAppDoc& doc, const CommandCall& call);
int PostaddressCommand(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
