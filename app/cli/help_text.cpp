// SPDX-License-Identifier: MIT
#include "app/cli/help_text.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

#include "app/cli/cli_language.h"

namespace orv::cli {

namespace {

// Builds the help texts of the command line as UTF-8 strings; nothing is printed here. Fixed texts
// stand as untranslated literals that HelpText looks up when a help is asked for, while the words
// of the command table go through TableText. OverallHelp lists the commands it is given and closes
// with the general remarks; CommandHelp spells out the usage forms and options of one row. Both
// first measure their left column and then lay out each entry with AppendColumns, so widths are
// taken from the translated words.
const char* const Introduction =
    QT_TRANSLATE_NOOP("Help",
                      "Usage: orv COMMAND ARGUMENT...\n"
                      "Works on an orv contact file (XML), a file of vCards or a vdir folder of\n"
                      "vCards exactly as the desktop program does.\n");

// The whole literal is the key of its translation: after a change of one character the old
// translation is no longer found and the English text shows. The line breaks are part of it, since
// it is appended as it stands and not wrapped by AppendColumns.
const char* const Remarks =
    QT_TRANSLATE_NOOP("Help",
                      "'orv help COMMAND' (or 'orv COMMAND --help') prints what a command takes\n"
                      "and its options; orv(1) tells it all.\n"
                      "\n"
                      "Options take their value as --name VALUE or --name=VALUE, and -- ends the\n"
                      "options: what follows is a name even when it begins with a dash.\n"
                      "\n"
                      "Commands that change a file hold a lock beside it (FILE.lock) while they read,\n"
                      "change and write it, so that commands run at the same time change it one after\n"
                      "the other; a command that cannot get the lock within a few seconds changes\n"
                      "nothing and fails. A save replaces the file in one step and keeps its owner,\n"
                      "group and mode. A text longer than the file can hold is refused with a message\n"
                      "naming the field and its limit.\n"
                      "\n"
                      "A book may also be a folder of vCard files, a vdir as vdirsyncer and khard keep\n"
                      "them: each *.vcf file in it is one contact, other files are passed by, and a\n"
                      "file that cannot be read is named and left as it is. A save writes only the\n"
                      "cards that changed, each in one step; a card that another program changed\n"
                      "since it was read is not overwritten: the command fails and names the file.\n"
                      "The ids are kept in DIR/.orv-ids, the lock is DIR/.orv-ids.lock. resave into\n"
                      "an existing folder writes the book there as export --vdir does.\n"
                      "\n"
                      "A book may also be one file of vCards, as phones and webmail export them: a\n"
                      "file whose text begins with BEGIN:VCARD, whatever its name, or an empty or new\n"
                      "file named *.vcf or *.vcard. Each card is one contact. A save writes the whole\n"
                      "file in one step: the cards that did not change keep their bytes and their\n"
                      "place, a changed card keeps its version (2.1 is written as 3.0) and its line\n"
                      "ends, a new one is 4.0 after the others, and a card that cannot be read is\n"
                      "named and kept as it is. The ids are kept beside it in .FILE.orv-ids.\n"
                      "\n"
                      "Results go to standard output, messages to standard error. Exit status: 0 on\n"
                      "success, 1 when a file cannot be opened or saved, an edit fails (the message\n"
                      "is the one the program shows), find, email, phone or postaddress matches\n"
                      "nothing, duplicates finds none, the message of add-email holds no address,\n"
                      "a SOURCE of import cannot be read or the output cannot be written, 2 for a\n"
                      "wrong call.\n");

// The columns a text takes on a terminal: its characters, not its UTF-8
// bytes.
std::size_t Columns(std::string_view text) {
    // Counts the UTF-16 units of the decoded text: "für" takes 4 bytes but counts 3, so padding
    // computed from it lines up.
    return static_cast<std::size_t>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
}

// "  name    text\n", the texts beginning in one column, lines of at most
// 79 columns.
void AppendColumns(std::string& text, std::string_view name, std::string_view help, std::size_t width) {
    text += "  ";
    text += name;
    std::size_t column = Columns(name) + 2;
    // `width` includes a gap of two, the indent does not count. With width 14 a name of 12 columns
    // still fits and gets two spaces; one of 13 would get a single space, so its text starts on
    // the next line instead. This also keeps the unsigned subtraction below from going under zero.
    if (column > width) {
        text += '\n';
        column = 0;
    }
    text.append(width + 2 - column, ' ');
    column = width + 2;
    bool first = true;
    while (!help.empty()) {
        const std::size_t end = help.find(' ');
        const std::string_view word = help.substr(0, end);
        // The word and the space before it must end by column 79: at column 70 a word of 8 stays,
        // one of 9 wraps. The first word is never wrapped, so a very long one cannot leave an
        // empty line before it.
        if (!first && column + 1 + Columns(word) > 79) {
            text += '\n';
            text.append(width + 2, ' ');
            column = width + 2;
        } else if (!first) {
            text += ' ';
            ++column;
        }
        text += word;
        column += Columns(word);
        first = false;
        // The last word has no space after it. npos + 1 would wrap to 0 and remove nothing, and
        // the loop would not end, so the rest is dropped by its size.
        help.remove_prefix(end == std::string_view::npos ? help.size() : end + 1);
    }
    text += '\n';
}

// Used both to measure and to print an option, so that the column width fits what is shown. The
// name stays as typed on the command line; only the argument's placeholder is translated.
std::string OptionWithArgument(const OptionRow& option) {
    std::string text(option.name);
    if (!option.argument.empty()) text += ' ' + TableText("Options", option.argument);
    return text;
}

// The context "Help" has to be the one in the QT_TRANSLATE_NOOP marks, or no translation is found;
// Qt then gives back the English text.
std::string HelpText(const char* text) { return Utf8(QCoreApplication::translate("Help", text)); }

}  // namespace

// ORV_VERSION must be defined as a string literal, since the compiler joins the two.
std::string VersionLine() { return "orv " ORV_VERSION; }

// The column is as wide as the longest command name or the translated "help COMMAND", plus two, so
// no command breaks onto a second line. The options below reuse that width to line up with the
// commands; an option too long for it gets its text on the next line.
std::string OverallHelp(std::span<const CommandRow> table) {
    const std::string helpCommand = HelpText(QT_TRANSLATE_NOOP("Help", "help COMMAND"));
    std::size_t width = Columns(helpCommand);
    for (const CommandRow& row : table) width = std::max(width, Columns(row.name));
    width += 2;
    std::string text = HelpText(Introduction);
    text += '\n' + HelpText(QT_TRANSLATE_NOOP("Help", "Commands:")) + '\n';
    for (const CommandRow& row : table) AppendColumns(text, row.name, TableText("Commands", row.summary), width);
    AppendColumns(text, helpCommand, HelpText(QT_TRANSLATE_NOOP("Help", "Print what COMMAND takes and its options.")),
                  width);
    text += '\n' + HelpText(QT_TRANSLATE_NOOP("Help", "Options:")) + '\n';
    AppendColumns(text, "--help, -h", HelpText(QT_TRANSLATE_NOOP("Help", "Print this help.")), width);
    AppendColumns(text, "--version", HelpText(QT_TRANSLATE_NOOP("Help", "Print the version.")), width);
    AppendColumns(text, HelpText(QT_TRANSLATE_NOOP("Help", "--completions SHELL")),
                  HelpText(QT_TRANSLATE_NOOP("Help", "Print the completion script for bash, zsh or fish.")), width);
    text += '\n';
    text += HelpText(Remarks);
    return text;
}

std::string CommandHelp(const CommandRow& row) {
    std::string text;
    const std::string usages = TableText("Commands", row.usage);
    // A view into `usages`, which therefore has to stay a named string: a view of the temporary
    // from TableText would dangle at once.
    std::string_view usage = usages;
    const std::string usagePrefix = HelpText(QT_TRANSLATE_NOOP("Help", "Usage: orv "));
    const std::string orPrefix = HelpText(QT_TRANSLATE_NOOP("Help", "   or: orv "));
    bool first = true;
    while (true) {
        const std::size_t end = usage.find('\n');
        const std::string_view line = usage.substr(0, end);
        // A usage line that begins with a space continues the form before it and gets no "orv
        // NAME" of its own. In English the prefix has 11 columns, so 6 spaces are put before the
        // line's own. The translated prefix must have at least 5 columns, as the subtraction is
        // unsigned.
        if (!line.empty() && line.front() == ' ') {
            text.append(Columns(usagePrefix) - 5, ' ');  // the form goes on
        } else {
            text += first ? usagePrefix : orPrefix;
            text += row.name;
            if (!line.empty()) text += ' ';
            first = false;
        }
        text += line;
        text += '\n';
        // Tested only after a line is written, so that a command with an empty usage still gets
        // its "Usage: orv NAME".
        if (end == std::string_view::npos) break;
        usage.remove_prefix(end + 1);
    }
    text += TableText("Commands", row.details);
    if (!row.options.empty()) {
        std::size_t width = 0;
        for (const OptionRow& option : row.options) width = std::max(width, Columns(OptionWithArgument(option)));
        // One long option must not push all the help texts to the right. With a longest option of
        // 30 columns the width is 26: options of up to 24 columns share a line with their text,
        // the longer ones have it below.
        width = std::min<std::size_t>(width, 24) + 2;
        text += '\n' + HelpText(QT_TRANSLATE_NOOP("Help", "Options:")) + '\n';
        for (const OptionRow& option : row.options)
            AppendColumns(text, OptionWithArgument(option), TableText("Options", option.help), width);
    }
    return text;
}

}  // namespace orv::cli
