// SPDX-License-Identifier: MIT
#pragma once
// The help texts made from the command table: the whole list of
// `orv --help`, one line a command, and a command's own help.

#include <span>
#include <string>

#include "app/cli/command_table.h"

namespace orv::cli {

std::string OverallHelp(std::span<const CommandRow> table);
std::string CommandHelp(const CommandRow& row);

// "orv 1.1.0"
std::string VersionLine();

}  // namespace orv::cli
