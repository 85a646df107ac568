// SPDX-License-Identifier: MIT
// The parts of orv phone and orv postaddress that need no book: the loose
// query and the Python form of khard's addresses, compared with Python.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/loose_match.h"
#include "app/cli/python_repr.h"
#include "encoding/utf8.h"
#include "model/contact.h"

namespace orv::cli {
namespace {

// Checks LooseQuery on plain texts, on phone numbers and on contacts, and PythonRepr against a
// real Python. The query cases are fixed tables; for PythonRepr a child process prints the repr of
// each character, and the test builds the same listing and compares the two line by line. That
// last test needs /usr/bin/python3 and fails without it.
TEST(LooseQuery, TextsAndNumbers) {
    struct Case {
        const char* query;
        const char* text;
        bool holds;
        bool finds_number;
    };
    // FindsNumber is true wherever Holds is, and also where only the digits agree. A leading 0 may
    // stand for the country code, so 07700 finds +44 7700 900123, and 00 may stand for the plus.
    // 012345 doesn't find +44 7700 912345, since 12345 doesn't follow the 44 directly. Without a
    // plus, 447700900123 has no known country code to replace. The letter in 7700x rules out a
    // search by digits.
    const std::vector<Case> cases = {
        {"zoe", "Zoë Ångström", true, true},
        {"ZOË", "zoe", true, true},
        {"angstrom", "Ångström", true, true},
        {"soren", "Søren Łukasz", true, true},
        {"lukasz", "Søren Łukasz", true, true},
        {"strasse", "Hauptstraße 5", true, true},
        {"aeble", "Æble", true, true},
        {"café", "CAFE", true, true},
        {"", "anything", true, true},
        {"zoé", "Zoë", true, true},
        {"zoa", "Zoë", false, false},
        // Numbers by their digits, whatever stands between them.
        {"7700900123", "+44 7700 900123", false, true},
        {"+44 (0)7700-900.123", "+44 7700 900123", false, false},
        {"(01865) 123 456", "01865 123456", false, true},
        {"07700 900123", "+44 7700 900123", false, true},
        {"07700", "+44 7700 900123", false, true},
        {"0046 8 123", "+46 8 123 45", false, true},
        {"7700", "+44 7700 900123", true, true},
        // The national form only where the country code ends.
        {"012345", "+44 7700 912345", false, false},
        {"07700 900123", "07700 900123", true, true},
        {"07700900123", "447700900123", false, false},
        {"0", "+44 77", false, false},
        {"7700x", "+44 7700 900123", false, false},
    };
    for (const Case& c : cases) {
        const LooseQuery query(c.query);
        EXPECT_EQ(query.Holds(c.text), c.holds) << c.query << " in " << c.text;
        EXPECT_EQ(query.FindsNumber(c.text), c.finds_number) << c.query << " in " << c.text;
    }
}

TEST(LooseQuery, NamesAsTheMailQueryDoes) {
    Contact ann("Ann", "Lee", "");
    ann.m_kept = {"NICKNAME:Nana,Ännie"};
    Contact org;
    // The name parts are empty, so "acme" can only be found through the FN line.
    org.m_kept = {"FN:Acme Ltd", "N:;;;;", "KIND:org"};
    for (const char* query : {"ann", "lee", "ann lee", "ANN LEE", "nana", "annie"})
        EXPECT_TRUE(LooseQuery(query).Names(ann)) << query;
    // The order of the words counts, and "annl" would match only if the names were joined without
    // a space.
    for (const char* query : {"lee ann", "bob", "annl"}) EXPECT_FALSE(LooseQuery(query).Names(ann)) << query;
    EXPECT_TRUE(LooseQuery("acme").Names(org));
}

// Every character, one a line, as Python's repr() writes it.
TEST(PythonRepr, EveryCharacterAsPythonWritesIt) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys\n"
                                                       "for c in range(0x110000):\n"
                                                       "    if not 0xD800 <= c < 0xE000:\n"
                                                       "        sys.stdout.write(repr(chr(c)) + '\\n')\n")});
    // Also false when Python could not be started, so nothing below runs on missing output.
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QByteArray expected = python.readAllStandardOutput();
    std::string ours;
    ours.reserve(static_cast<std::size_t>(expected.size()));
    for (char32_t c = 0; c < 0x110000; ++c) {
        // Surrogates have no UTF-8 form. Both sides must skip them, or the listings would fall out
        // of step.
        if (c >= 0xD800 && c < 0xE000) continue;
        std::string utf8;
        encoding::append_code_point(c, utf8);
        ours += PythonRepr(utf8);
        ours += '\n';
    }
    std::size_t line = 0, differences = 0;
    const std::string theirs = expected.toStdString();
    for (std::size_t a = 0, b = 0; a < ours.size() && b < theirs.size(); ++line) {
        const std::size_t ea = ours.find('\n', a), eb = theirs.find('\n', b);
        if (ours.compare(a, ea - a, theirs, b, eb - b) != 0 && ++differences <= 10)
            ADD_FAILURE() << "line " << line << ": ours " << ours.substr(a, ea - a) << ", Python's "
                          << theirs.substr(b, eb - b);
        a = ea + 1;
        b = eb + 1;
    }
    EXPECT_EQ(differences, 0u);
    // The loop stops at the end of the shorter listing, so a missing tail shows up only here.
    EXPECT_EQ(ours.size(), theirs.size());
    // Quotes as Python chooses them.
    EXPECT_EQ(PythonRepr("O'Brien"), "\"O'Brien\"");
    EXPECT_EQ(PythonRepr("say \"hi\""), "'say \"hi\"'");
    // Double quotes go outside only when the text has a single quote and no double one. With both
    // present, the single quotes stay outside and the inner one is escaped.
    EXPECT_EQ(PythonRepr("both ' and \""), "'both \\' and \"'");
}

}  // namespace
}  // namespace orv::cli
