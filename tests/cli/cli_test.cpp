// orv run as a user runs it, under the C locale and a German one (Qt hands
// the process locale to the C library, which must not leak into files or
// date texts).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace orv::test {
namespace {

struct Result {
    int exit = -1;
    std::string out;
    std::string err;
};

std::string read_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<cannot read " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

QString data_path(const char* name) { return QStringLiteral(ORV_TEST_DATA_DIR "/") + QLatin1String(name); }

// The rows of tests/data/book.xml.
const char* const book_rows =
    "Contact\tAnn.Lee\t\t\n"
    "\tAddress\t12\tHigh Road\tOxford\n"
    "\tAddress\tFlat 3\tMill Lane\tCambridge\n"
    "\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\t\n"
    "Contact\tBob.O'Neil\t\t\n"
    "\tAddress\t7\tRue Verte\tLyon\n"
    "\tMeeting\t14:15 Tuesday, March 05, 2024\tBudget review\t\n"
    "\tGig\t20:00 Thursday, November 30, 2023\tJazz at the Blue Note\t\n";

class CliTest : public testing::TestWithParam<const char*> {
protected:
    Result orv(const QStringList& arguments, const std::string& input = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", QString::fromLatin1(GetParam()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(ORV_BINARY), arguments);
        process.write(input.data(), static_cast<qint64>(input.size()));
        process.closeWriteChannel();
        Result result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "orv did not finish: " << arguments.join(' ').toStdString();
            return result;
        }
        result.exit = process.exitCode();
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QString copy_of(const char* name) {
        const QString copy = path(name);
        EXPECT_TRUE(QFile::copy(data_path(name), copy));
        EXPECT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        return copy;
    }

    QTemporaryDir dir;
};

TEST_P(CliTest, HelpExplainsEverySubcommand) {
    const Result result = orv({"--help"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.err, "");
    for (const char* usage : {"check FILE", "show FILE", "add-contact FILE FIRST LAST EMAIL",
                              "add-event FILE ID TYPE YYYY-MM-DD HOUR MINUTE DETAILS", "resave IN OUT", "--help"})
        EXPECT_NE(result.out.find(usage), std::string::npos) << usage;
}

TEST_P(CliTest, WrongCallsAreUsageErrorsThatTouchNothing) {
    const QString book = copy_of("book.xml");
    const std::vector<QStringList> calls = {
        {},
        {"list", book},
        {"--help", "check"},
        {"check"},
        {"show", book, book},
        {"add-contact", book, "Eve", "Stone"},
        {"resave", book},
        {"add-event", book, "2", "Birthday", "1990-04-12", "0800", "30"},
        {"add-event", book, "x", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "-1", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "4294967296", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "1990-4-12", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "12.04.1990", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "1990-13-01", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "2023-02-29", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "1990-04-12x", "0800", "30", "cake"},
    };
    for (const QStringList& call : calls) {
        SCOPED_TRACE(call.join(' ').toStdString());
        const Result result = orv(call);
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("orv: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find("Usage: orv"), std::string::npos);
    }
    EXPECT_EQ(read_bytes(book), read_bytes(data_path("book.xml")));
}

TEST_P(CliTest, CheckPrintsTheCountOrTheMessageOfTheProgram) {
    struct Case {
        QString file;
        int exit;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {data_path("book.xml"), 0, "2\n", ""},
        {data_path("book_crlf.xml"), 0, "2\n", ""},
        {data_path("empty.xml"), 1, "", "unexpected end of file looking for tag root\n"},
        {data_path("wrong_root.xml"), 1, "", "unexpected end of file looking for tag root\n"},
        {data_path("truncated.xml"), 1, "", "unexpected end of file looking for tag: string\n"},
        {data_path("unknown_event.xml"), 1, "", "Cannot find Party in root registry IEvent\n"},
        {data_path("wrong_tag.xml"), 1, "", "tag check fails... wanted: string: value got: signed_int at line: 44\n"},
        {"missing.xml", 1, "", "Cannot open missing.xml\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file.toStdString());
        const Result result = orv({"check", test.file});
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, test.err);
    }
}

TEST_P(CliTest, ReadsAFileThatHasNoSizeWhole) {
    const Result result = orv({"show", "/dev/stdin"}, read_bytes(data_path("book.xml")));
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, book_rows);
}

TEST_P(CliTest, ShowPrintsTheRowsOfTheTree) {
    for (const char* name : {"book.xml", "book_crlf.xml"}) {
        SCOPED_TRACE(name);
        const Result result = orv({"show", data_path(name)});
        EXPECT_EQ(result.exit, 0);
        EXPECT_EQ(result.out, book_rows);
        EXPECT_EQ(result.err, "");
    }
    const Result broken = orv({"show", data_path("truncated.xml")});
    EXPECT_EQ(broken.exit, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_EQ(broken.err, "unexpected end of file looking for tag: string\n");
}

TEST_P(CliTest, AddContactStartsANewBookWithoutTheEmail) {
    Result result = orv({"add-contact", "new.xml", "Eve", "Stone", "eve@example.org"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "1\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read_bytes(path("new.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
              "<root version=\"1\">\n"
              "<map name=\"contacts\" count=\"1\" >\n"
              "\t<unsigned_long name=\"K0\" value=\"1\"/>\n"
              "\t<class derived_type=\"Contact\" name=\"V0\" >\n"
              "\t\t<string name=\"m_first\" length=\"3\" value=\"Eve\"/>\n"
              "\t\t<string name=\"m_last\" length=\"5\" value=\"Stone\"/>\n"
              "\t\t<vector name=\"m_addresses\" count=\"0\" >\n"
              "\t\t\t</vector>\n"
              "\t\t<vector name=\"m_events\" count=\"0\" >\n"
              "\t\t\t</vector>\n"
              "\t\t</class>\n"
              "\t</map>\n"
              "</root>\n");
    result = orv({"add-contact", "new.xml", "", "", ""});
    EXPECT_EQ(result.out, "2\n");
    EXPECT_EQ(orv({"show", "new.xml"}).out, "Contact\tEve.Stone\t\t\nContact\t.\t\t\n");
}

TEST_P(CliTest, AddContactToABookTakesTheLargestIdPlusOne) {
    const QString book = copy_of("book.xml");
    const Result result = orv({"add-contact", book, "Eve", "Stone", "eve@example.org"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "6\n");
    EXPECT_EQ(orv({"show", book}).out, std::string(book_rows) + "Contact\tEve.Stone\t\t\n");

    const Result broken = orv({"add-contact", data_path("truncated.xml"), "Eve", "Stone", ""});
    EXPECT_EQ(broken.exit, 1);
    EXPECT_EQ(broken.err, "unexpected end of file looking for tag: string\n");
}

TEST_P(CliTest, AddEventSavesOnlyWhenTheEventWasAdded) {
    const QString book = copy_of("book.xml");
    const std::string original = read_bytes(book);
    struct Case {
        QStringList call;  // after "add-event FILE"
        int exit;
        std::string out;
        std::string err;
    };
    const Case refused[] = {
        {{"2", "Party", "2024-06-01", "0800", "30", "x"}, 1, "", "Cannot find Party in root registry IEvent\n"},
        {{"2", "", "2024-06-01", "0800", "30", "x"}, 1, "", "Cannot find  in root registry IEvent\n"},
        {{"3", "Birthday", "2024-06-01", "0800", "30", "x"}, 1, "", "No contact has the id 3\n"},
    };
    for (const Case& test : refused) {
        SCOPED_TRACE(test.call.join(' ').toStdString());
        const Result result = orv(QStringList{"add-event", book} + test.call);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, test.err);
        EXPECT_EQ(read_bytes(book), original);
    }

    Result result = orv({"add-event", book, "2", "Gig", "2024-02-29", "2400", "00", "late"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "\tGig\tInvalid DateTime\tlate\t\n");
    result = orv({"add-event", book, "5", "Meeting", "2024-02-29", "0800", "30", "tab\there\\\r\nnext"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "\tMeeting\t08:30 Thursday, February 29, 2024\ttab\\there\\\\\\r\\nnext\t\n");
    EXPECT_EQ(result.err, "");

    const std::string rows = book_rows;
    const std::size_t bob = rows.find("Contact\tBob");
    EXPECT_EQ(orv({"show", book}).out,
              rows.substr(0, bob) + "\tGig\tInvalid DateTime\tlate\t\n" + rows.substr(bob) +
                  "\tMeeting\t08:30 Thursday, February 29, 2024\ttab\\there\\\\\\r\\nnext\t\n");
}

TEST_P(CliTest, ResaveWritesLineFeedsAndNeverAPartialBook) {
    Result result = orv({"resave", data_path("book_crlf.xml"), "out.xml"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read_bytes(path("out.xml")), read_bytes(data_path("book.xml")));

    result = orv({"resave", data_path("truncated.xml"), "partial.xml"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err, "unexpected end of file looking for tag: string\n");
    EXPECT_FALSE(QFile::exists(path("partial.xml")));

    // The reason comes from the system, in the user's language.
    result = orv({"resave", data_path("book.xml"), "out.xml/book.xml"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err.rfind("Cannot save out.xml/book.xml: ", 0), 0u) << result.err;
    EXPECT_EQ(read_bytes(path("out.xml")), read_bytes(data_path("book.xml")));
}

INSTANTIATE_TEST_SUITE_P(Locales, CliTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             return std::string(param_info.param[0] == 'C' ? "C" : "German");
                         });

}  // namespace
}  // namespace orv::test
