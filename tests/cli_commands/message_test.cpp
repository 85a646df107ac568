// SPDX-License-Identifier: MIT
// The language orv's messages come in, as gettext chooses it from the
// environment, and the filling in of a message's arguments.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/cli/message.h"
#include "app/cli/message_language.h"

namespace orv::cli {
namespace {

// Puts two tables of cases through the message functions. The language test hands MessageLanguages
// and MessagesInEnglish a lookup built on the case's own map, so the variables of the running
// process play no part. The argument test expects the same bytes from Filled and from EnglishText.
// Both loops set a SCOPED_TRACE, so a failure names the row it came from.
TEST(MessageLanguage, IsChosenAsGettextChoosesIt) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
        bool english;
    };
    // "fr::de:en" gives fr, de, en: the empty entry between the colons drops out, and the result
    // is not English although en stands last. An empty list, whether nothing is set or the locale
    // is C, counts as English.
    const Case cases[] = {
        {"nothing set", {}, {}, true},
        {"LANG", {{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}, false},
        {"LC_MESSAGES over LANG", {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}}, {"de_AT.UTF-8"}, false},
        {"LC_ALL over LC_MESSAGES", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, {"en_US.UTF-8"}, true},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "de_DE"}}, {"de_DE"}, false},
        {"LANGUAGE over the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, {"en"}, true},
        {"LANGUAGE's list in order", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr::de:en"}}, {"fr", "de", "en"}, false},
        {"an empty LANGUAGE is not set", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE.UTF-8"}, false},
        {"C sets LANGUAGE aside", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}, true},
        {"C.UTF-8 is C", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}, true},
        {"POSIX is C", {{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}, true},
        {"a modifier", {{"LANG", "de_DE@euro"}}, {"de_DE@euro"}, false},
        {"English of any country", {{"LANG", "en_GB.UTF-8"}}, {"en_GB.UTF-8"}, true},
        {"a word beginning with en is not English", {{"LANG", "eno_XX"}}, {"eno_XX"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing name gives nullptr, a variable set to nothing gives "", so the rows with an
        // empty value really test that case. The pointer leads into the case's map, which outlives
        // both calls.
        const Environment environment = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(MessageLanguages(environment), c.languages);
        EXPECT_EQ(MessagesInEnglish(environment), c.english);
    }
}

TEST(Message, ArgumentsAreFilledInByteForByte) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        std::string filled;
    };
    // With two arguments, %0 and %3 match none and stay as written, as does a % without a digit.
    // An argument the text doesn't mention is dropped.
    const Case cases[] = {
        {"%1 has no option %2", {"edit", "'--x'"}, "edit has no option '--x'"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"twice: %1 %1", {"a"}, "twice: a a"},
        // An argument is never read for placeholders of its own.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // Bytes that are no UTF-8 stay as they are.
        {"not a contact id: %1", {"'J\xFCrgen\xC3'"}, "not a contact id: 'J\xFCrgen\xC3'"},
        {"100% sure, %0, %3 and a last %", {"a", "b"}, "100% sure, %0, %3 and a last %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Filled(c.text, c.args), c.filled);
        // The leading "Usage" must not show up in the result.
        EXPECT_EQ(EnglishText({"Usage", c.text, c.args}), c.filled);
    }
}

}  // namespace
}  // namespace orv::cli
