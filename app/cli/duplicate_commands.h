// SPDX-License-Identifier: MIT
#pragma once
// The commands of orv for contacts that are one person twice: listing the
// groups that look alike, and merging contacts into one.

#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

// duplicates BOOK: one line per group, "1 Ann Lee, 2 ann lee: e-mail
// ann@example.org"; exit status 1 when there is none.
int DuplicatesCommand(doc::CAppDoc& doc, const CommandCall& call);
// merge [--name ID] [--organisation ID] [--photo ID] BOOK ID ID...: the
// contacts merged into the first, whose id stays; the options say whose
// single field is taken.
int MergeCommand(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
