// SPDX-License-Identifier: MIT
#pragma once
// The rows of orv's command table (main.cpp): each command with its usage,
// its line in `orv --help`, its help and its options. The help, the reading
// of a call and the shell completions are all made from it.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "app/cli/command_line.h"

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::cli {

struct CommandRow {
    std::string_view name;     // "check"; "account add" for one of a group
    std::string_view usage;    // what follows the name; further forms after "\n"
    std::string_view summary;  // its line in `orv --help`
    std::string_view details;  // what `orv help NAME` says beneath the usage
    std::span<const OptionRow> options;
    // What each argument is, for completion: f a file, d a folder, - anything
    // else; a last * repeats the one before it.
    std::string_view places;
    std::size_t arguments;  // the fewest words after the name (options and their values count)
    std::size_t most;       // the most; 0: as many as `arguments`, SIZE_MAX: no limit
    int (*run)(doc::CAppDoc&, const CommandCall&);
};

// One command's options from two lists, as its row needs them in one.
template <std::size_t A, std::size_t B>
constexpr std::array<OptionRow, A + B> JoinedOptions(const OptionRow (&first)[A], const OptionRow (&second)[B]) {
    std::array<OptionRow, A + B> all{};
    for (std::size_t i = 0; i < A; ++i) all[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) all[A + i] = second[i];
    return all;
}

}  // namespace orv::cli
