// SPDX-License-Identifier: MIT
#pragma once
// orv account add | list | remove: CardDAV accounts kept in the user's
// vdirsyncer configuration, each a vdir book kept in step with one address
// book on a server.

#include <string>

#include <vector>
#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

int AccountAdd(doc::CAppDoc& doc, const CommandCall& call);
int AccountList(doc::CAppDoc& doc, const CommandCall& call);
int AccountRemove(doc::CAppDoc& doc, const CommandCall& call);

}  // namespace orv::cli
