// SPDX-License-Identifier: MIT
#include "app/cli/message_language.h"

#include <cstdlib>
#include <string_view>

namespace orv::cli {

namespace {

// Turns locale variables, looked up through the function the caller passes, into an ordered list
// of language names. MessageLanguages builds the list, and MessagesInEnglish judges its first
// entry through IsEnglish. An unset variable and an empty one both read as an empty string, so
// either falls through to the next.
std::string Variable(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr ? std::string(value) : std::string();
}

// "de" of "de_DE.UTF-8@euro".
std::string_view LanguageCode(std::string_view name) { return name.substr(0, name.find_first_of("_.@")); }

}  // namespace

std::vector<std::string> MessageLanguages(const Environment& environment) {
    std::string locale = Variable(environment, "LC_ALL");
    if (locale.empty()) locale = Variable(environment, "LC_MESSAGES");
    if (locale.empty()) locale = Variable(environment, "LANG");
    // A view into locale, which must stay unchanged while code is in use.
    const std::string_view code = LanguageCode(locale);
    // "C.UTF-8" is cut to "C" and ends here too, before LANGUAGE is read.
    if (code.empty() || code == "C" || code == "POSIX") return {};
    std::vector<std::string> languages;
    const std::string list = Variable(environment, "LANGUAGE");
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        // Empty pieces are dropped: "de::fr" gives "de" and "fr".
        if (end > start) languages.push_back(list.substr(start, end - start));
        // After the last piece this is size + 1, which ends the loop.
        start = end + 1;
    }
    // Also reached when LANGUAGE holds nothing but colons.
    if (languages.empty()) languages.push_back(locale);
    return languages;
}

bool IsEnglish(const std::string& name) {
    const std::string_view code = LanguageCode(name);
    return code == "en" || code == "C" || code == "POSIX";
}

bool MessagesInEnglish(const Environment& environment) {
    const std::vector<std::string> languages = MessageLanguages(environment);
    // Only the first entry counts: "fr:en" is not English.
    return languages.empty() || IsEnglish(languages.front());
}

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

}  // namespace orv::cli
