// SPDX-License-Identifier: MIT
#include "app/cli/command_line.h"

#include "app/cli/terminal_text.h"

namespace orv::cli {

// Splits a command's words into options and arguments by the rows of its table entry, and answers
// questions about the result. ReadCommandCall fills a CommandCall from left to right and stops at
// the first wrong word, leaving the call partly filled; Has and Last then search its options by
// name. Has relies on Last returning a non-null pointer even for a flag without a value.
bool CommandCall::Has(std::string_view name) const { return Last(name) != nullptr; }

const std::string* CommandCall::Last(std::string_view name) const {
    static const std::string flag;
    const std::string* found = nullptr;
    // The loop runs to the end so that the last of repeated options wins. A flag yields the static
    // empty string, whose address outlives the call.
    for (const GivenOption& option : options)
        if (option.name == name) found = option.values.empty() ? &flag : &option.values.back();
    return found;
}

bool ReadCommandCall(std::string_view command, std::span<const OptionRow> options, std::size_t last,
                     const std::vector<std::string>& words, CommandCall& call, Message& wrong) {
    call = CommandCall();
    bool ended = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!ended && word == "--") {
            ended = true;
            continue;
        }
        // "-" is standard output, and a query or a name may begin with one dash.
        if (ended || word.size() <= 2 || word[0] != '-' || word[1] != '-') {
            call.args.push_back(word);
            ++call.words;
            continue;
        }
        const std::size_t equals = word.find('=');
        // Only the first "=" divides: "--title=a=b" has the value "a=b". Without one, substr takes
        // the whole word.
        const std::string name = word.substr(0, equals);
        if (name == "--help" && equals == std::string::npos) {
            call.help = true;
            continue;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : options)
            if (candidate.name == name) row = &candidate;
        if (row == nullptr) {
            wrong = {"Usage", QT_TRANSLATE_NOOP("Usage", "%1 has no option %2"), {std::string(command), Quoted(name)}};
            return false;
        }
        // The name is a view of the table's row, not of the local string, which ends with this
        // iteration.
        GivenOption given{row->name, {}};
        ++call.words;
        if (row->argument.empty()) {
            if (equals != std::string::npos) {
                wrong = {"Usage", QT_TRANSLATE_NOOP("Usage", "%1 takes no value"), {name}};
                return false;
            }
        } else if (equals != std::string::npos) {
            given.values.push_back(word.substr(equals + 1));
            // Counted apart from its option, so that "--days=3" adds two words just as "--days 3"
            // does.
            ++call.words;
        } else if (row->takesRest) {
            while (i + 1 + last < words.size()) given.values.push_back(words[++i]);
            // With `last` 2, "--password-command pass show mail URL DIR" takes three values and
            // leaves two words for the loop to read as arguments.
            call.words += given.values.size();
            if (given.values.empty()) {
                wrong = {"Usage", QT_TRANSLATE_NOOP("Usage", "%1 needs a value"), {name}};
                return false;
            }
        } else {
            if (i + 1 == words.size()) {
                wrong = {"Usage", QT_TRANSLATE_NOOP("Usage", "%1 needs a value"), {name}};
                return false;
            }
            // The next word is the value whatever it looks like, even "--" or the name of an
            // option.
            given.values.push_back(words[++i]);
            ++call.words;
        }
        call.options.push_back(std::move(given));
    }
    return true;
}

}  // namespace orv::cli
