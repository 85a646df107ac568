// SPDX-License-Identifier: MIT
// orv in the user's language: under LANG=de_DE.UTF-8 (LANGUAGE unset) its
// messages and help are German, and none of the English texts they
// translate is left; LANGUAGE and a C locale choose as gettext does.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

const std::string try_help_de = "Versuchen Sie 'orv --help' (oder 'orv help BEFEHL').\n";

class LanguageTest : public testing::Test, public Folder {
protected:
    // orv as a German user runs it.
    Result german(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        call.locale = nullptr;
        call.language = nullptr;
        call.lang = "de_DE.UTF-8";
        return run_orv(dir.path(), call);
    }

    // The same with the messages in English (dates and numbers German).
    Result english(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        call.locale = nullptr;
        call.lang = "de_DE.UTF-8";
        return run_orv(dir.path(), call);
    }

    // The English texts of a help that a translation replaces: each line's
    // text after its name column, when it has three words or more.
    static QStringList translated_texts(const std::string& help) {
        static const QRegularExpression column(QStringLiteral("^ *\\S.*?  +(\\S.*)$"));
        QStringList texts;
        for (const QString& line : QString::fromStdString(help).split(u'\n')) {
            const QRegularExpressionMatch match = column.match(line);
            const QString text = (match.hasMatch() ? match.captured(1) : line).trimmed();
            if (text.count(u' ') >= 2) texts << text;
        }
        return texts;
    }

    static void expect_german_help(const Result& shown, const Result& inEnglish, const char* beginning) {
        EXPECT_EQ(shown.exit, 0) << shown.err;
        EXPECT_EQ(shown.err, "");
        EXPECT_EQ(shown.out.rfind(beginning, 0), 0u) << shown.out;
        const QString text = QString::fromStdString(shown.out);
        for (const QString& line : text.split(u'\n')) EXPECT_LE(line.size(), 79) << line.toStdString();
        const QStringList english = translated_texts(inEnglish.out);
        EXPECT_GT(english.size(), 3) << inEnglish.out;
        for (const QString& left : english)
            EXPECT_FALSE(text.contains(left)) << "left in English: " << left.toStdString();
    }
};

TEST_F(LanguageTest, AWrongCallIsSaidInGerman) {
    struct Case {
        const char* name;
        QStringList arguments;
        std::string err;
    };
    const Case cases[] = {
        {"the full tool", {"show", "--x"}, "orv: show hat keine Option '--x'\n" + try_help_de},
        {"the quick orv", {"email", "--x", "book.xml", "ann"}, "orv: email hat keine Option '--x'\n" + try_help_de},
        {"a value missing", {"birthdays", "book.xml", "--days"}, "orv: --days braucht einen Wert\n" + try_help_de},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = german(c.arguments);
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST_F(LanguageTest, TheHelpIsGerman) {
    expect_german_help(german({"--help"}), english({"--help"}), "Aufruf: orv BEFEHL ARGUMENT...\n");
    expect_german_help(german({"help", "show"}), english({"help", "show"}), "Aufruf: orv show ");
    expect_german_help(german({"account", "add", "--help"}), english({"account", "add", "--help"}),
                       "Aufruf: orv account add ");
    const std::string help = german({"--help"}).out;
    EXPECT_NE(help.find("\nBefehle:\n"), std::string::npos);
    EXPECT_NE(help.find("\nOptionen:\n"), std::string::npos);
}

// The document layer's messages come in its own translation, as in the
// desktop program.
TEST_F(LanguageTest, ABookThatCannotBeOpenedIsSaidInGerman) {
    const Result result = german({"check", "nosuch.xml"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "nosuch.xml kann nicht geöffnet werden\n");
    EXPECT_EQ(english({"check", "nosuch.xml"}).err, "Cannot open nosuch.xml\n");
}

// The quick orv answers a query itself; when its answer cannot be written,
// the full tool says so in German.
TEST_F(LanguageTest, TheQuickOrvLeavesAGermanMessageToTheFullTool) {
    ASSERT_EQ(english({"add-contact", "book.xml", "Ann", "Lee", "ann@example.org"}).exit, 0);
    const Result found = german({"email", "book.xml", "ann"});
    EXPECT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(found.out, "Ann Lee <ann@example.org>\n");
    Call call;
    call.arguments = {"email", "book.xml", "ann"};
    call.locale = nullptr;
    call.language = nullptr;
    call.lang = "de_DE.UTF-8";
    call.output_file = QStringLiteral("/dev/full");
    const Result full = run_orv(dir.path(), call);
    EXPECT_EQ(full.exit, 1);
    EXPECT_EQ(full.err.rfind("orv: kann nicht auf die Standardausgabe schreiben: ", 0), 0u) << full.err;
    EXPECT_EQ(full.err.find("No space left"), std::string::npos) << full.err;
}

// LANGUAGE's list in order, the first language with a translation winning,
// and English before it keeping the texts; a C locale sets LANGUAGE aside.
TEST_F(LanguageTest, LanguagesAreChosenAsGettextChoosesThem) {
    struct Case {
        const char* lcAll;
        const char* language;
        const char* lang;
        bool german;
    };
    const Case cases[] = {
        {nullptr, "fr:de", "en_US.UTF-8", true},  {nullptr, "en:de", "de_DE.UTF-8", false},
        {nullptr, nullptr, "en_GB.UTF-8", false}, {"de_DE.UTF-8", nullptr, "en_US.UTF-8", true},
        {"C.UTF-8", "de", "de_DE.UTF-8", false},  {"C", "de", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + (c.lcAll ? c.lcAll : "") + " LANGUAGE=" + (c.language ? c.language : "") +
                     " LANG=" + (c.lang ? c.lang : ""));
        Call call;
        call.arguments = {"show", "--x"};
        call.locale = c.lcAll;
        call.language = c.language;
        call.lang = c.lang;
        const Result result = run_orv(dir.path(), call);
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.err, c.german ? "orv: show hat keine Option '--x'\n" + try_help_de
                                       : "orv: show has no option '--x'\n" + try_help);
    }
}

}  // namespace
}  // namespace orv::test
