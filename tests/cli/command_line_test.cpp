// SPDX-License-Identifier: MIT
// The command line as GNU programs have it: --version, one line for a wrong
// call, each command's own help, --name=value and "--", run on the real
// programs (the quick orv and the full tool behind it).

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <regex>
#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// An iCalendar export is stamped with the second it was made, and two runs
// under the sanitizers are often a second apart.
std::string WithoutStamps(const std::string& text) {
    // The line breaks on both sides are matched and put back, so only the digits go:
    // "DTSTAMP:20240101T120000Z" becomes "DTSTAMP:". Text without such a line comes back
    // unchanged, which lets callers pass any output through.
    return std::regex_replace(text, std::regex("\r\nDTSTAMP:[0-9TZ]+\r\n"), "\r\nDTSTAMP:\r\n");
}

// The fixture runs the orv command line in the test's folder under the locale given as parameter,
// and it can read the list of commands out of the program's own help. Tests built on that list
// cover a new command as soon as the help names it. The expected error texts are English in both
// locales; a German form is expected only from the desktop program and from show --localized.
class CommandLineTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    Result orv(const QStringList& arguments, const std::string& input = {}) {
        Call call;
        call.arguments = arguments;
        call.input = input;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // The commands `orv --help` lists, as the words that call them.
    std::vector<QStringList> listed_commands() {
        const Result help = orv({"--help"});
        std::vector<QStringList> commands;
        bool inList = false;
        // A blank line ends the list, so other sections of the help are not taken for commands.
        // Lines with three leading spaces continue a description, and the entry for help itself is
        // left out.
        for (const QString& line : QString::fromStdString(help.out).split(u'\n')) {
            if (line == QLatin1String("Commands:")) {
                inList = true;
            } else if (line.isEmpty()) {
                inList = false;
            } else if (inList && !line.startsWith(QLatin1String("  help ")) && !line.startsWith(QLatin1String("   "))) {
                // "  account add  Add a ...": the name ends at two spaces.
                commands.push_back(line.mid(2, line.indexOf(QLatin1String("  "), 2) - 2).split(u' '));
            }
        }
        return commands;
    }
};

TEST_P(CommandLineTest, VersionIsTheProjectsOwn) {
    for (const QStringList& call : {QStringList{"--version"}}) {
        const Result result = orv(call);
        EXPECT_EQ(result.exit, 0);
        // ORV_EXPECTED_VERSION has to be a string literal from the build, since it is joined with
        // its neighbours at compile time.
        EXPECT_EQ(result.out, "orv " ORV_EXPECTED_VERSION "\n");
        EXPECT_EQ(result.err, "");
    }
    const Result extra = orv({"--version", "x"});
    EXPECT_EQ(extra.exit, 2);
    EXPECT_EQ(extra.err, "orv: --version takes no arguments\n" + try_help);
}

// The desktop program answers both without a display to show a window on.
TEST_P(CommandLineTest, DesktopProgramAnswersHelpAndVersionWithoutADisplay) {
    struct Case {
        const char* option;
        std::string out;  // its beginning
    };
    // The help in the user's language, Qt's words for the options too.
    const bool german = std::string_view(GetParam()).starts_with("de");
    // The usage line repeats the path the program was started with, so the expected text is built
    // from the same macro. Only the beginning of each output is given, which leaves the list of
    // options free to grow.
    const Case cases[] = {
        {"--version", "orv " ORV_EXPECTED_VERSION "\n"},
        {"--help", german ? "Aufruf: " ORV_GUI_BINARY " [Optionen] [BUCH]\nDas Adressbuch für den Desktop"
                          : "Usage: " ORV_GUI_BINARY " [options] [BOOK]\nThe desktop contact book"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables no display or Qt platform can be picked up from the session that
        // runs the tests. LANGUAGE goes too, because it would outrank the locale in the choice of
        // the message language.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) environment.remove(name);
        environment.insert("LC_ALL", QString::fromLatin1(GetParam()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORV_GUI_BINARY), {c.option});
        const Result result = finish(process, {c.option});
        EXPECT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(result.out.rfind(c.out, 0), 0u) << result.out;
        // Both names have to be in the help whatever its language, since option names are not
        // translated.
        if (std::string_view(c.option) == "--help") {
            EXPECT_NE(result.out.find("--version"), std::string::npos);
            EXPECT_NE(result.out.find("--help-all"), std::string::npos);
        }
    }
}

// The desktop program chooses its language as gettext does.
TEST(DesktopLanguageTest, ChosenAsGettextChooses) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> environment;
        bool german;
    };
    // LC_ALL=C and C.UTF-8 switch translation off, so LANGUAGE is ignored there. Otherwise
    // LANGUAGE is a list in order of preference: "en:de" stops at English, while "fr:de" falls
    // through to German, as there is no French text. LC_MESSAGES outranks LANG.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, true},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, false},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, false},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, false},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, true},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, true},
    };
    for (const Case& c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All the variables that take part in the choice are cleared first, so that each case is
        // decided by its own settings and not by those of the machine.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(name);
        std::string shown;
        for (const auto& [name, value] : c.environment) {
            environment.insert(name, value);
            shown += std::string(name) + "=" + value + " ";
        }
        SCOPED_TRACE(shown);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORV_GUI_BINARY), {QStringLiteral("--help")});
        // The wait is at most 30000 milliseconds. It must succeed before the output is read, or
        // the text below could be incomplete.
        ASSERT_TRUE(process.waitForFinished(30000));
        const std::string out = process.readAllStandardOutput().toStdString();
        // The first word of the help is enough to tell which language was chosen.
        EXPECT_EQ(out.rfind(c.german ? "Aufruf: " : "Usage: ", 0), 0u) << out;
    }
}

TEST_P(CommandLineTest, EveryCommandHasItsOwnHelp) {
    const std::vector<QStringList> commands = listed_commands();
    // If the help's layout changed and the parser found nothing, the loop below would pass without
    // testing a thing. The lower bound turns that into a failure.
    ASSERT_GE(commands.size(), 20u);
    // The width is counted on the decoded text, so a character that takes several bytes in UTF-8
    // does not count as several columns.
    for (const QString& line : QString::fromStdString(orv({"--help"}).out).split(u'\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        // A command of two words is spread over two arguments in both forms: "help account add"
        // and "account add --help".
        const Result asked = orv(QStringList{"help"} + command);
        const Result option = orv(command + QStringList{"--help"});
        // Even where the command's arguments are missing.
        EXPECT_EQ(asked.exit, 0);
        EXPECT_EQ(asked.err, "");
        EXPECT_EQ(asked.out.rfind("Usage: orv " + command.join(' ').toStdString(), 0), 0u) << asked.out;
        // The heading of the full list must be absent, which shows that the command's own help was
        // printed and not the general one.
        EXPECT_EQ(asked.out.find("Commands:"), std::string::npos);
        for (const QString& line : QString::fromStdString(asked.out).split(u'\n'))
            EXPECT_LE(line.size(), 79) << line.toStdString();
        EXPECT_EQ(option.exit, 0);
        EXPECT_EQ(option.out, asked.out);
    }
    // The options of a command are its help's.
    const std::string edit = orv({"help", "edit"}).out;
    // The line feed and two spaces place each option at the start of an entry, so a mention inside
    // a description would not be enough.
    for (const char* option : {"\n  --first TEXT ", "\n  --add-address ", "\n  --po-box TEXT "})
        EXPECT_NE(edit.find(option), std::string::npos) << option;
    const Result unknown = orv({"help", "frobnicate"});
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_EQ(unknown.err, "orv: unknown command 'frobnicate'\n" + try_help);
}

TEST_P(CommandLineTest, WrongCallsSayWhatIsWrongInOneLine) {
    const QString book = copy_of("book.xml");
    struct Case {
        QStringList call;
        std::string err;  // its first line
    };
    // A missing value and an empty one are different errors: "--days" as the last word has no
    // value, while "--days=" has an empty one that fails as a number. An option is checked against
    // its command, so --quiet is refused by check by name.
    const Case cases[] = {
        {{}, "orv: no command given"},
        {{"frobnicate"}, "orv: unknown command 'frobnicate'"},
        {{"check"}, "orv: check takes 1 argument, not 0"},
        {{"check", "--quiet", book}, "orv: check has no option '--quiet'"},
        {{"email", "--parsable=yes", book, "ann"}, "orv: --parsable takes no value"},
        {{"email", "--colour=red", book, "ann"}, "orv: email has no option '--colour'"},
        {{"birthdays", book, "--days"}, "orv: --days needs a value"},
        {{"birthdays", "--days=", book}, "orv: --days takes a whole number of days, not ''"},
        {{"account"}, "orv: account takes add, list or remove"},
        {{"account", "open"}, "orv: account takes add, list or remove, not 'open'"},
        {{"account", "add", "--user=ann", "--password-command", "URL", "DIR"}, "orv: --password-command needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call.join(' ').toStdString());
        const Result result = orv(c.call);
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.out, "");
        // The whole error text is compared, so an additional line or a second message for the same
        // call would fail.
        EXPECT_EQ(result.err, c.err + "\n" + try_help);
    }
    // Several of these calls name the book, and none may have changed it by the time its arguments
    // are refused.
    EXPECT_EQ(read_bytes(book), read_bytes(data_path("book.xml")));
}

TEST_P(CommandLineTest, OptionsTakeTheirValueAfterAnEqualsSign) {
    const QString book = copy_of("book.xml");
    // The address is set up for the email case below, which searches for "ann" and must find
    // something to print.
    ASSERT_EQ(orv({"edit", book, "2", "--email", "ann@example.org"}).exit, 0);
    struct Case {
        QStringList separate, joined;
    };
    // The fixed --today keeps the birthday list independent of the day the test runs, and 400 days
    // is more than a year. Both edit calls of a pair set the same note on the same book, so the
    // second one prints the same record as the first.
    const Case cases[] = {
        {{"birthdays", "--days", "400", "--today", "2024-01-01", book},
         {"birthdays", "--days=400", "--today=2024-01-01", book}},
        {{"email", "--parsable", book, "ann"}, {"email", book, "--parsable", "ann"}},
        {{"export", "--vcard-version", "3.0", book, "-"}, {"export", "--vcard-version=3.0", book, "-"}},
        {{"export", "--format", "ics", book, "-"}, {"export", book, "--format=ics", "-"}},
        // A value that itself holds "=" or begins with dashes.
        {{"edit", book, "2", "--note", "a=b"}, {"edit", book, "2", "--note=a=b"}},
        {{"edit", book, "2", "--note", "--x"}, {"edit", book, "2", "--note=--x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined.join(' ').toStdString());
        const Result separate = orv(c.separate);
        const Result joined = orv(c.joined);
        EXPECT_EQ(separate.exit, 0) << separate.err;
        // Two calls that both print nothing would compare equal, so the separate form must first
        // be shown to produce output.
        EXPECT_NE(separate.out, "");
        EXPECT_EQ(joined.exit, separate.exit);
        // The stamps are taken out of both sides, because the two exports are separate runs and
        // can fall in different seconds.
        EXPECT_EQ(WithoutStamps(joined.out), WithoutStamps(separate.out));
        EXPECT_EQ(joined.err, separate.err);
    }
    // Without options edit changes nothing and prints the record. The note is the one from the
    // last pair, so "--x" was stored as text.
    EXPECT_NE(orv({"edit", book, "2"}).out.find("note\t--x\n"), std::string::npos);
}

TEST_P(CommandLineTest, TwoDashesEndTheOptions) {
    // Books whose names begin with dashes.
    const QString book = copy_of("book.xml");
    ASSERT_EQ(orv({"edit", book, "2", "--email", "ann@example.org"}).exit, 0);
    const std::string bytes = read_bytes(book);
    // path() gives full names, which begin with the folder and not with a dash. They serve to
    // write the files, and the loop then passes the bare relative names that really look like
    // options.
    const QString dash = path("-x.xml"), dashes = path("--x.xml");
    write_bytes(dash, bytes);
    write_bytes(dashes, bytes);
    for (const char* name : {"-x.xml", "--x.xml"}) {
        SCOPED_TRACE(name);
        const Result checked = orv({"check", "--", name});
        EXPECT_EQ(checked.exit, 0) << checked.err;
        EXPECT_EQ(checked.out, "2\n");
        // The quick orv answers email itself, and reads "--" the same way.
        const Result found = orv({"email", "--parsable", "--", name, "ann"});
        EXPECT_EQ(found.exit, 0) << found.err;
        EXPECT_EQ(found.out.rfind("1 address found\n", 0), 0u) << found.out;
        // The book has a birthday on April 12, 1990, eleven days after the date given here, so the
        // list cannot be empty.
        const Result birthdays = orv({"birthdays", "--today", "1990-04-01", "--", name});
        EXPECT_EQ(birthdays.exit, 0) << birthdays.err;
        EXPECT_NE(birthdays.out, "");
        // After "--" an option is an argument.
        const Result late = orv({"edit", "--", name, "2", "--first", "Anna"});
        EXPECT_EQ(late.exit, 2);
        // The count of 4 is made up of the name, "2", "--first" and "Anna", which shows that the
        // option was taken as plain arguments.
        EXPECT_EQ(late.err, "orv: edit takes FILE and ID, not 4 arguments\n" + try_help);
        // This comparison has to come before the next call, which really does change the book.
        EXPECT_EQ(read_bytes(path(name)), bytes);
        const Result edited = orv({"edit", "--first", "Anna", "--", name, "2"});
        EXPECT_EQ(edited.exit, 0) << edited.err;
        EXPECT_EQ(edited.out.rfind("id\t2\nfirst\tAnna\n", 0), 0u) << edited.out;
    }
    // After the two dashes the last word is the text to search for. No contact matches it, which
    // is status 1 with a message on standard output, not a usage error with status 2.
    const Result query = orv({"email", "--parsable", dash, "--", "--remove-first-line"});
    EXPECT_EQ(query.exit, 1);
    EXPECT_EQ(query.out, "No address found\n");
}

// Scripts read the English forms whatever the language; --localized is for people.
TEST_P(CommandLineTest, ShowLocalizedWritesDatesInTheUsersLanguage) {
    const QString book = copy_of("book.xml");
    // "--0314" is the vCard form of a date without a year. It adds a birthday that has neither
    // year nor time, so both kinds of date text are covered.
    write_bytes(path("day.vcf"),
                "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Eve Day\r\nN:Day;Eve;;;\r\nBDAY:--0314\r\nEND:VCARD\r\n");
    ASSERT_EQ(orv({"import", book, path("day.vcf")}).exit, 0);
    const bool german = GetParam()[0] == 'd';
    const Result plain = orv({"show", book});
    const Result localized = orv({"show", "--localized", book});
    EXPECT_EQ(localized.exit, 0) << localized.err;
    // The plain form is checked in both locales, so English dates are required under the German
    // one too.
    EXPECT_NE(plain.out.find("\tBirthday\t08:30 Thursday, April 12, 1990\t"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("\tBirthday\tMarch 14\t"), std::string::npos) << plain.out;
    if (german) {
        EXPECT_NE(localized.out.find("\tBirthday\t08:30 Donnerstag, 12. April 1990\t"), std::string::npos)
            << localized.out;
        // The two escaped bytes are the UTF-8 form of the umlaut in the German name of March.
        EXPECT_NE(localized.out.find("\tBirthday\t14. M\xC3\xA4rz\t"), std::string::npos) << localized.out;
    }
    // Only the dates differ.
    const QStringList plainLines = QString::fromStdString(plain.out).split(u'\n');
    const QStringList localizedLines = QString::fromStdString(localized.out).split(u'\n');
    ASSERT_EQ(plainLines.size(), localizedLines.size());
    for (qsizetype i = 0; i < plainLines.size(); ++i) {
        QStringList a = plainLines[i].split(u'\t'), b = localizedLines[i].split(u'\t');
        // Equal column counts must hold before the loop body goes on, because both lists are
        // indexed with a size taken from the first alone.
        ASSERT_EQ(a.size(), b.size());
        // An event row begins with a TAB, so its column 0 is empty, the type is in 1 and the date
        // in 2. "Birthday" with "March 14" and with its German date both end up with an empty
        // column 2, and the rest must then be equal.
        if (a.size() > 2 && a[1] == QLatin1String("Birthday")) a[2] = b[2] = QString();
        if (a.size() > 2 && (a[1] == QLatin1String("Meeting") || a[1] == QLatin1String("Gig"))) a[2] = b[2] = QString();
        EXPECT_EQ(a, b);
    }
}

// Only the parameterized tests run once per locale. DesktopLanguageTest sets its own environment
// for each case and stays outside, so it runs once.
INSTANTIATE_TEST_SUITE_P(Locales, CommandLineTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const auto& locale) { return std::string(locale.param[0] == 'C' ? "C" : "German"); });

}  // namespace
}  // namespace orv::test
