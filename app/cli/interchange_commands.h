// SPDX-License-Identifier: MIT
#pragma once
// The commands that bring contacts in and take them out: import, export,
// email (the query of mail clients) and birthdays. Each takes the arguments
// after its name and returns the exit status; messages go through the
// document's sink.

#include <string>

#include <vector>
#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

int ImportCommand(doc::CAppDoc& doc, const CommandCall& call);
int ExportCommand(doc::CAppDoc& doc, const CommandCall& call);
int EmailCommand(doc::CAppDoc& doc, const CommandCall& call);
int BirthdaysCommand(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
