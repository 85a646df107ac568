// SPDX-License-Identifier: MIT
#pragma once
// The commands of orv for books kept as vdir folders: writing a book as a
// vdir, and synchronising a vdir with its CardDAV server through vdirsyncer.
// Every other command takes a vdir folder wherever it takes a book, through
// the document.

#include <string>

#include <vector>
#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

// init-vdir DIR BOOK: BOOK written as a new vdir in DIR, which is made when
// missing and must not hold contacts yet.
int InitVdir(doc::CAppDoc& doc, const CommandCall& call);
// export --vdir BOOK DIR: DIR made to hold exactly BOOK, its cards matched
// to the contacts by UID, so that only what differs is written.
int ExportVdir(doc::CAppDoc& doc, const std::string& book, const std::string& dir);
// sync BOOK_DIR: vdirsyncer's progress line by line, then what changed.
int SyncVdir(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
