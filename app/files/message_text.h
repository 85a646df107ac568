// SPDX-License-Identifier: MIT
#pragma once
// How text from outside (a file's bytes, a file name, a library message that
// quotes them) is put into a message, and how a message is cut down for a
// window.

#include <QString>

#include <string_view>

namespace orv::files {

// The bytes decoded as the view decodes texts (UTF-8 when they are valid
// UTF-8, else Windows-1252), control characters escaped (EscapeControls).
QString MessageText(std::string_view bytes);

// Control characters other than tab and line feed in the escaped form of
// `orv show`: CR as \r, the others as \x followed by two lower-case hex
// digits of each UTF-8 byte (ESC is \x1b, U+009B is \xc2\x9b). A document
// then cannot drive the terminal or the window that shows its message.
QString EscapeControls(const QString& text);

// The message as a window should show it: every run of more than
// `longest_run` characters without white space is cut to its first
// `longest_run` characters, "…" and its length, as in
// "aaaa… (16777216 characters)". When the result still has more than
// `longest_message` characters or `most_lines` lines, its middle is left
// out the same way. A short message comes back unchanged; the text itself
// stays as the library made it, for the command-line tool and the logs.
QString ShortenForDisplay(const QString& message, qsizetype longest_run = 300, qsizetype longest_message = 2000,
                          qsizetype most_lines = 30);

}  // namespace orv::files
