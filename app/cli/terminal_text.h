// SPDX-License-Identifier: MIT
#pragma once
// Texts written to a terminal (or a mail client): control characters never
// reach it as they are.

#include <string>
#include <string_view>

namespace orv::cli {

// A backslash, TAB, CR and LF become \\, \t, \r, \n, other C0 characters
// and DEL \x and their hex digits, and U+0080 to U+009F as UTF-8 stores them
// (C2 80 to C2 9F) \xc2\x80 and so on. Other bytes, Windows-1252 text
// included, are written as stored.
void AppendEscaped(std::string& line, std::string_view text);

// An argument quoted in a usage error, escaped as show escapes texts.
std::string Quoted(const std::string& argument);

}  // namespace orv::cli
