// SPDX-License-Identifier: MIT
#pragma once
// orv list, the contacts of a book one a line or as JSON, and orv show's
// form for one contact (FILE ID [--format text|vcard|json]).

#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/document/app_doc.h"

namespace orv::cli {

// list [--category NAME] [--sort id|first|last|name] [--format tsv|json] BOOK
int ListCommand(doc::CAppDoc& doc, const CommandCall& call);

// FILE ID [--format text|vcard|json]: the contact as edit prints it, as a
// vCard 4.0 or as the JSON object list gives it.
int ShowContactCommand(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
