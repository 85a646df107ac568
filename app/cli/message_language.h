// SPDX-License-Identifier: MIT
#pragma once
// The languages the user wants messages in, read from the environment as
// gettext reads it, without Qt, so that the quick orv and the full tool
// agree on whether a message is English.

#include <functional>
#include <string>
#include <vector>

namespace orv::cli {

using Environment = std::function<const char*(const char*)>;

// The languages in the user's order ("de_DE.UTF-8", "fr"): LANGUAGE's list
// when it is set, else the messages locale (LC_ALL, else LC_MESSAGES, else
// LANG). None under a C or POSIX messages locale, which also sets LANGUAGE
// aside.
std::vector<std::string> MessageLanguages(const Environment& environment);

// Whether `name` is English ("en", "en_GB.UTF-8") or the C locale, in which
// orv's texts stay as written.
bool IsEnglish(const std::string& name);

// Whether the messages come out as written: the user's first language is
// English, or there is none.
bool MessagesInEnglish(const Environment& environment);

// The process's environment.
const char* ProcessEnvironment(const char* name);

}  // namespace orv::cli
