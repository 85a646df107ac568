// SPDX-License-Identifier: MIT
#pragma once
// khard prints a postal address as Python prints a dict of its parts; orv
// writes the same text, so that what reads khard's lines reads orv's.

#include <string>
#include <string_view>

namespace orv::cli {

// The UTF-8 text as Python's repr() writes a str: in single quotes (double
// quotes when it holds a ' and no "), with \\, \t, \n, \r and the quote
// escaped and every character that Python does not print (controls,
// formats, separators but the space, unassigned ones) as \xNN, \uNNNN or
// \UNNNNNNNN.
std::string PythonRepr(std::string_view utf8);

}  // namespace orv::cli
