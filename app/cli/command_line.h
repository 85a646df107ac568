// SPDX-License-Identifier: MIT
#pragma once
// The options of a command, as its row of the command table names them,
// read from its words the way GNU programs read theirs: "--name value" or
// "--name=value", a flag alone, "--" ending the options. Without Qt, so
// that the quick orv reads `orv email` the way the full tool does.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/message.h"

namespace orv::cli {

// What a shell completes at a place of the command line.
enum class Completes { Nothing, File, Folder };

struct OptionRow {
    std::string_view name;                     // "--days"
    std::string_view argument;                 // what its value is ("N"); empty for a flag
    std::string_view help;                     // one line for the command's help
    Completes completes = Completes::Nothing;  // its value
    // Its value is every word up to the command's last arguments
    // (`--password-command COMMAND... URL DIR`); "--name=value" gives one.
    bool takesRest = false;
};

struct GivenOption {
    std::string_view name;            // the row's
    std::vector<std::string> values;  // one, or the words of a takesRest option; none for a flag
    const std::string& Value() const { return values.front(); }
};

struct CommandCall {
    std::vector<GivenOption> options;  // in the order given
    std::vector<std::string> args;     // the other words, in order
    bool help = false;                 // --help came before "--"
    // The words as the old one-word-per-argument count saw them: an option,
    // each of its values and each argument; "--" does not count.
    std::size_t words = 0;

    bool Has(std::string_view name) const;
    // The value given last, or null.
    const std::string* Last(std::string_view name) const;
};

// Reads the words after the command's name. `last` is how many arguments a
// takesRest option leaves. On a wrong call returns false with the reason
// ("edit has no option '--x'", "--days needs a value").
bool ReadCommandCall(std::string_view command, std::span<const OptionRow> options, std::size_t last,
                     const std::vector<std::string>& words, CommandCall& call, Message& wrong);

}  // namespace orv::cli
