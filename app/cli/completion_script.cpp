// SPDX-License-Identifier: MIT
#include "app/cli/completion_script.h"

#include <vector>

namespace orv::cli {

namespace {

// Writes the completion script of bash, zsh or fish as text, from the same command table for each.
// CompletionScript picks the generator, which first lists the first words of the commands, then
// the members of groups, then the options and arguments of each row. A row named "account add"
// belongs to the group "account" with the member "add"; a name without a space is its own group
// and has no member, which is how the generators tell the two apart. Quoting differs by place:
// SingleQuoted serves the shell itself, and ZshText the description syntax inside such quotes.
std::string_view Group(const CommandRow& row) { return row.name.substr(0, row.name.find(' ')); }

std::string_view Member(const CommandRow& row) {
    const std::size_t space = row.name.find(' ');
    return space == std::string_view::npos ? std::string_view() : row.name.substr(space + 1);
}

// The first words of the commands, each once, in the table's order.
std::vector<std::string_view> FirstWords(std::span<const CommandRow> table) {
    // The views refer to the characters of the rows' names, which must outlive the result.
    std::vector<std::string_view> words;
    for (const CommandRow& row : table) {
        bool seen = false;
        for (const std::string_view word : words) seen = seen || word == Group(row);
        if (!seen) words.push_back(Group(row));
    }
    return words;
}

// Empty for a command that is not a group; the generators skip their group code on that.
std::vector<std::string_view> Members(std::span<const CommandRow> table, std::string_view group) {
    std::vector<std::string_view> members;
    for (const CommandRow& row : table)
        if (!Member(row).empty() && Group(row) == group) members.push_back(Member(row));
    return members;
}

std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

// Inside '...' of a shell.
std::string SingleQuoted(std::string_view text) {
    // A single quote cannot be escaped within single quotes, so it closes them, adds an escaped
    // one and opens them again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool HasPlace(const CommandRow& row, char place) { return row.places.find(place) != std::string_view::npos; }

// --- bash ----------------------------------------------------------------

std::string Bash(std::span<const CommandRow> table) {
    // The command names go between single quotes as they are here, so a name in the table must not
    // hold a single quote. "help" and "--completions" are no rows of the table and get their own
    // cases, which return before the code for rows.
    std::string text =
        "# bash completion for orv, made from its command table (orv --completions bash).\n"
        "_orv() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    if ((COMP_CWORD == 1)); then\n"
        "        COMPREPLY=($(compgen -W '" +
        Joined(FirstWords(table)) +
        " help --help --version --completions' -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    local command=${COMP_WORDS[1]} start=2\n"
        "    case $command in\n"
        "    help)\n"
        "        ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W '" +
        Joined(FirstWords(table)) +
        "' -- \"$cur\"))\n"
        "        return\n"
        "        ;;\n"
        "    --completions)\n"
        "        ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W 'bash zsh fish' -- \"$cur\"))\n"
        "        return\n"
        "        ;;\n";
    // For a group the second word completes to its members. Past that, both words are joined into
    // `command`, so that "account add" matches the row's label in the second case statement, and
    // `start` moves to 3 so that the member is not counted as an argument.
    for (const std::string_view group : FirstWords(table)) {
        const std::vector<std::string_view> members = Members(table, group);
        if (members.empty()) continue;
        text += "    " + std::string(group) +
                ")\n"
                "        if ((COMP_CWORD == 2)); then\n"
                "            COMPREPLY=($(compgen -W '" +
                Joined(members) +
                "' -- \"$cur\"))\n"
                "            return\n"
                "        fi\n"
                "        command=\"$command ${COMP_WORDS[2]}\" start=3\n"
                "        ;;\n";
    }
    text +=
        "    esac\n"
        "    # Per command: its options, those that take a value, those whose value\n"
        "    # is a file, and what each argument is (f a file, d a folder).\n"
        "    local options= valued= files= places=\n"
        "    case $command in\n";
    for (const CommandRow& row : table) {
        // --help is in no row's options as far as this list goes: it is put first here for every
        // command. An option goes into `valued` when its row names an argument, which tells the
        // script to pass over the word after it.
        std::vector<std::string_view> options{"--help"}, valued, files;
        for (const OptionRow& option : row.options) {
            options.push_back(option.name);
            if (!option.argument.empty()) valued.push_back(option.name);
            if (option.completes == Completes::File) files.push_back(option.name);
        }
        // The label is quoted because a group's row name holds a space, which would otherwise end
        // the word in the case pattern.
        text += "    " + SingleQuoted(row.name) + ") options='" + Joined(options) + "' valued='" + Joined(valued) +
                "' files='" + Joined(files) + "' places='" + std::string(row.places) + "' ;;\n";
    }
    // Bash usually splits "--title=x" into three words at the "=", so the option is found two
    // words back when the previous word is "=", and one back when the cursor stands on the "="
    // itself. The counting loop steps over the "=" and the value alike. For "orv edit --title X
    // book" and a new word after it, only "book" counts, so `count` is 1 and the second letter of
    // `places` applies. After "--" each word counts, dashes or not.
    text +=
        "    *) return ;;\n"
        "    esac\n"
        "    # A value after --name= or after --name.\n"
        "    local option=\n"
        "    if [[ $prev == = ]]; then\n"
        "        option=${COMP_WORDS[COMP_CWORD-2]}\n"
        "    elif [[ $cur != = && \" $valued \" == *\" $prev \"* ]]; then\n"
        "        option=$prev\n"
        "    fi\n"
        "    [[ $cur == = ]] && cur= option=$prev\n"
        "    local i word ended= count=0\n"
        "    for ((i = start; i < COMP_CWORD; i++)); do\n"
        "        word=${COMP_WORDS[i]}\n"
        "        if [[ -n $ended || $word != --* ]]; then\n"
        "            ((count++))\n"
        "        elif [[ $word == -- ]]; then\n"
        "            ended=1\n"
        "        elif [[ \" $valued \" == *\" $word \"* ]]; then\n"
        "            [[ ${COMP_WORDS[i+1]} == = ]] && ((i++))\n"
        "            ((i++))\n"
        "        fi\n"
        "    done\n"
        "    if [[ -z $ended && -n $option && \" $valued \" == *\" $option \"* ]]; then\n"
        "        [[ \" $files \" == *\" $option \"* ]] && COMPREPLY=($(compgen -f -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    if [[ -z $ended && $cur == -* ]]; then\n"
        "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    local place=${places:count:1}\n"
        "    if [[ -z $place && $places == *\\* ]]; then\n"
        "        place=${places: -2:1}\n"
        "    fi\n"
        "    case $place in\n"
        "    f) COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
        "    d) COMPREPLY=($(compgen -d -- \"$cur\")) ;;\n"
        "    esac\n"
        "}\n"
        "complete -o filenames -F _orv orv\n";
    return text;
}

// --- zsh -----------------------------------------------------------------

// Inside an option or argument description of _arguments: [ ] : and \ are special.
std::string ZshText(std::string_view text) {
    // The backslash is escaped along with the others, in one pass, so that no added backslash is
    // escaped again: "KIND:URL" becomes "KIND\:URL".
    std::string escaped;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == ':' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The single space is an action of _arguments too: it shows the description but offers no matches.
std::string ZshAction(Completes completes) {
    return completes == Completes::File ? "_files" : completes == Completes::Folder ? "_files -/" : " ";
}

std::string Zsh(std::span<const CommandRow> table) {
    // The `commands` array is filled as "name:description" entries, and both the first word and
    // the word after "help" are completed from it.
    std::string text =
        "#compdef orv\n"
        "# zsh completion for orv, made from its command table (orv --completions zsh).\n"
        "_orv() {\n"
        "    local -a commands\n"
        "    commands=(\n";
    for (const std::string_view word : FirstWords(table)) {
        // _describe divides an entry at its first plain colon, so the summary goes through ZshText
        // before it is joined to the word. A group has no summary of its own and gets a fixed
        // text.
        std::string summary;
        for (const CommandRow& row : table)
            if (Group(row) == word) summary = Member(row).empty() ? std::string(row.summary) : "CardDAV accounts";
        text += "        " + SingleQuoted(std::string(word) + ":" + ZshText(summary)) + "\n";
    }
    // `shift words` with the lowered CURRENT drops "orv" and leaves the command in front, since
    // _arguments counts positions from the word after the first. That is why CURRENT == 2 means
    // the first word of the line before the shift, and the word after the command behind it.
    text +=
        "        'help:Print what a command takes and its options'\n"
        "    )\n"
        "    if ((CURRENT == 2)); then\n"
        "        _describe -t commands command commands\n"
        "        compadd -- --help --version --completions\n"
        "        return\n"
        "    fi\n"
        "    local command=$words[2]\n"
        "    shift words\n"
        "    ((CURRENT--))\n"
        "    case $command in\n"
        "    help) ((CURRENT == 2)) && _describe -t commands command commands; return ;;\n"
        "    --completions) ((CURRENT == 2)) && compadd bash zsh fish; return ;;\n";
    // A group shifts a second time once its member is typed, so that the member stands in front
    // and the argument numbers below hold for "account add" as they do for a plain command.
    for (const std::string_view group : FirstWords(table)) {
        const std::vector<std::string_view> members = Members(table, group);
        if (members.empty()) continue;
        text += "    " + std::string(group) +
                ")\n"
                "        if ((CURRENT == 2)); then\n"
                "            compadd -- " +
                Joined(members) +
                "\n"
                "            return\n"
                "        fi\n"
                "        command=\"$command $words[2]\"\n"
                "        shift words\n"
                "        ((CURRENT--))\n"
                "        ;;\n";
    }
    text +=
        "    esac\n"
        "    case $command in\n";
    for (const CommandRow& row : table) {
        // -S makes _arguments stop offering options after "--", as ReadCommandCall stops reading
        // them there.
        text += "    " + SingleQuoted(row.name) + ")\n        _arguments -S \\\n";
        text += "            '--help[print the help of this command]' \\\n";
        for (const OptionRow& option : row.options) {
            // The leading * lets an option be offered again after it was given. The "=" after the
            // name accepts the value both as "--title=x" and as the next word.
            std::string described = "*" + std::string(option.name);
            if (!option.argument.empty())
                described +=
                    "=[" + ZshText(option.help) + "]:" + ZshText(option.argument) + ":" + ZshAction(option.completes);
            else
                described += "[" + ZshText(option.help) + "]";
            text += "            " + SingleQuoted(described) + " \\\n";
        }
        const std::string_view places = row.places;
        for (std::size_t i = 0; i < places.size(); ++i) {
            // The star is no argument itself; it was taken into account with the letter before it.
            if (places[i] == '*') continue;
            const Completes completes = places[i] == 'f'   ? Completes::File
                                        : places[i] == 'd' ? Completes::Folder
                                                           : Completes::Nothing;
            // For places "df*" the first argument becomes "1:argument:_files -/" and the rest
            // "*:argument:_files". The index plus one is the argument's number only while a star
            // comes last.
            const bool repeats = i + 1 < places.size() && places[i + 1] == '*';
            const std::string described =
                (repeats ? std::string("*") : std::to_string(i + 1)) + ":argument:" + ZshAction(completes);
            text += "            " + SingleQuoted(described) + " \\\n";
        }
        // A backslash left on the last line would join the ";;" to the _arguments call. The --help
        // line is written for each row, so there is always one to cut.
        text.erase(text.size() - 3);  // the last " \\\n"
        text += "\n        ;;\n";
    }
    text +=
        "    esac\n"
        "}\n"
        "_orv \"$@\"\n";
    return text;
}

// --- fish ----------------------------------------------------------------

std::string Fish(std::span<const CommandRow> table) {
    // The first rule turns file names off for the whole command; the rules with -F further down
    // turn them on again where a file is wanted. __fish_use_subcommand holds until a command has
    // been typed.
    std::string text =
        "# fish completion for orv, made from its command table (orv --completions fish).\n"
        "complete -c orv -f\n"
        "complete -c orv -n __fish_use_subcommand -l help -d 'Print the help'\n"
        "complete -c orv -n __fish_use_subcommand -l version -d 'Print the version'\n"
        "complete -c orv -n __fish_use_subcommand -l completions -x -a 'bash zsh fish' "
        "-d 'Print the completion script of a shell'\n"
        "complete -c orv -n __fish_use_subcommand -a help -d 'Print what a command takes and its options'\n"
        "complete -c orv -n '__fish_seen_subcommand_from help' -a " +
        SingleQuoted(Joined(FirstWords(table))) + "\n";
    for (const std::string_view word : FirstWords(table)) {
        const std::vector<std::string_view> members = Members(table, word);
        // Only a plain command's row has a name equal to the first word, so a group keeps this
        // text.
        std::string summary = "CardDAV accounts";
        for (const CommandRow& row : table)
            if (row.name == word) summary = row.summary;
        text +=
            "complete -c orv -n __fish_use_subcommand -a " + std::string(word) + " -d " + SingleQuoted(summary) + "\n";
        // The members are offered only until one of them has been typed, hence the second half of
        // the condition.
        if (!members.empty())
            text += "complete -c orv -n '__fish_seen_subcommand_from " + std::string(word) +
                    "; and not __fish_seen_subcommand_from " + Joined(members) + "' -a " +
                    SingleQuoted(Joined(members)) + "\n";
    }
    for (const CommandRow& row : table) {
        // A member's options need both words on the line: the member alone could be a word of
        // another command. The quotes are written by hand, since the condition holds names only.
        const std::string condition = Member(row).empty()
                                          ? "'__fish_seen_subcommand_from " + std::string(row.name) + "'"
                                          : "'__fish_seen_subcommand_from " + std::string(Group(row)) +
                                                "; and __fish_seen_subcommand_from " + std::string(Member(row)) + "'";
        const std::string start = "complete -c orv -n " + condition;
        text += start + " -l help -d 'Print the help of this command'\n";
        for (const OptionRow& option : row.options) {
            // -l takes the long name without its dashes, so each option name in the table must
            // begin with "--".
            text += start + " -l " + std::string(option.name.substr(2));
            // -r asks for a value and -F allows files for it; -x asks for a value and offers no
            // files.
            if (!option.argument.empty()) text += option.completes == Completes::File ? " -r -F" : " -x";
            text += " -d " + SingleQuoted(option.help) + "\n";
        }
        // These rules hold for the command as a whole and not for one position, so one place for a
        // file anywhere lets files through, and folders alone are offered only when no place takes
        // a file.
        if (HasPlace(row, 'f'))
            text += start + " -F\n";
        else if (HasPlace(row, 'd'))
            text += start + " -a '(__fish_complete_directories)'\n";
    }
    return text;
}

}  // namespace

// The shell's name must match exactly. Any other gives an empty string, which cannot be mistaken
// for a script, as each of those begins with a comment line.
std::string CompletionScript(std::span<const CommandRow> table, std::string_view shell) {
    if (shell == "bash") return Bash(table);
    if (shell == "zsh") return Zsh(table);
    if (shell == "fish") return Fish(table);
    return {};
}

}  // namespace orv::cli
