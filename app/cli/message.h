// SPDX-License-Identifier: MIT
#pragma once
// A message of orv as written in English, "%1" and on standing for its
// arguments, which the full tool shows in the user's language
// (cli_language.h). The quick orv never shows one: it lets the full tool
// answer a call that needs a message, so this needs no Qt.

#include <string>
#include <string_view>
#include <vector>

// Marks a text for lupdate where Qt's header is not included.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x  // as Qt defines it
#endif

namespace orv::cli {

struct Message {
    const char* context = "";
    const char* text = "";
    std::vector<std::string> args;
};

// `text` with args[0] in place of %1, args[1] of %2 and so on to %9, byte
// for byte (an argument may be any bytes, and a "%2" in it stays as it is).
std::string Filled(std::string_view text, const std::vector<std::string>& args);

// The message in English.
std::string EnglishText(const Message& message);

}  // namespace orv::cli
