// SPDX-License-Identifier: MIT
#pragma once
// The completion scripts of bash, zsh and fish, made from the command
// table: the commands, their options, and file or folder names where a
// file or a folder goes.

#include <span>
#include <string>
#include <string_view>

#include "app/cli/command_table.h"

namespace orv::cli {

// Empty for a shell it does not know.
std::string CompletionScript(std::span<const CommandRow> table, std::string_view shell);

}  // namespace orv::cli
