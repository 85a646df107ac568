// SPDX-License-Identifier: MIT
// orv phone and orv postaddress against khard's commands of those names on
// the same vdir: what reads khard's --parsable lines reads orv's.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <set>
#include <string>

#include "tests/sync/sync_harness.h"

namespace orv::test {

namespace {

// Each card's phones and addresses have kinds; typeless ones are the
// cards of Carl, which the last test looks at.
const char* const cards[][2] = {
    {"ann.vcf",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ann\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\n"
     "TEL;TYPE=cell:+44 7700 900123\r\nTEL;TYPE=home,voice:01865 123456\r\nTEL;TYPE=work:(020) 7946 0000\r\n"
     "ADR;TYPE=home:;;5 High St;Oxford;Oxon;OX1 1AA;UK\r\n"
     "ADR;TYPE=work:PO Box 7;Flat 3;O'Brien Street;Leeds;;LS1;\r\n"
     "ADR;TYPE=other:;;The \"Old\" O'Neil's Lane;York;;;\r\nEND:VCARD\r\n"},
    {"zoe.vcf",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:zoe\r\nFN:Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\r\n"
     "N:\xC3\x85ngstr\xC3\xB6m;Zo\xC3\xAB;;;\r\nTEL;TYPE=work:+46 8 123 45\r\n"
     "ADR;TYPE=home:;;Storgatan 1;Stockholm;;111 22;Sweden\r\nEND:VCARD\r\n"},
    {"carl.vcf",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:carl\r\nFN:Carl Berg\r\nN:Berg;Carl;;;\r\nTEL:555-0101\r\n"
     "ADR:;;1 Elm St;Bath;;BA1;\r\nEND:VCARD\r\n"},
};

std::multiset<std::string> Lines(const QString& text) {
    std::multiset<std::string> lines;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) lines.insert(line.toStdString());
    return lines;
}

class KhardQueriesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Vdir()));
        for (const auto& card : cards) {
            QFile file(QDir(Vdir()).filePath(QLatin1String(card[0])));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(card[1]), qint64(qstrlen(card[1])));
        }
        environment = PeerEnvironment(dir.path() + QStringLiteral("/home"));
        QString error;
        ASSERT_TRUE(khard.SetUp(dir.path(), Vdir(), environment, error)) << error.toStdString();
    }

    QString Vdir() const { return dir.path() + QStringLiteral("/book"); }

    ProcessResult Orv(const QString& command, const QString& query) const {
        return RunProcess(QStringLiteral(ORV_BINARY), {command, QStringLiteral("--parsable"), Vdir(), query},
                          environment);
    }

    QTemporaryDir dir;
    QProcessEnvironment environment;
    KhardPeer khard;
};

TEST_F(KhardQueriesTest, PhoneAndPostaddressPrintKhardsLines) {
    struct Case {
        const char* command;
        const char* query;
        std::size_t lines;  // that both print
    };
    const Case cases[] = {
        {"phone", "ann", 3},        {"phone", "Lee", 3},          {"phone", "Zoë", 1},
        {"phone", "7700", 1},       {"phone", "nobody", 0},       {"postaddress", "ann", 3},
        {"postaddress", "Zoë", 1},  {"postaddress", "oxford", 1}, {"postaddress", "O'Brien", 1},
        {"postaddress", "York", 1}, {"postaddress", "nobody", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.query);
        const QString query = QString::fromUtf8(c.query);
        const ProcessResult theirs = khard.Run({QString::fromLatin1(c.command), QStringLiteral("--parsable"), query});
        const ProcessResult ours = Orv(QString::fromLatin1(c.command), query);
        ASSERT_TRUE(theirs.finished && ours.finished);
        EXPECT_EQ(ours.exitCode, c.lines == 0 ? 1 : 0) << ours.Describe();
        EXPECT_EQ(theirs.exitCode, ours.exitCode) << theirs.Describe();
        EXPECT_EQ(ours.errors, QString());
        // The same lines; khard orders a contact's by kind, orv keeps the card's order.
        EXPECT_EQ(Lines(ours.output), Lines(theirs.output));
        EXPECT_EQ(Lines(ours.output).size(), c.lines) << ours.output.toStdString();
    }
}

// Where the card says no kind, khard shows vCard 3.0's default for a phone
// ("voice") and "home" for an address; orv shows none, as for an e-mail
// address without a kind. The rest of the line is khard's.
TEST_F(KhardQueriesTest, WithoutAKindOnlyTheKindDiffers) {
    for (const char* command : {"phone", "postaddress"}) {
        SCOPED_TRACE(command);
        const QString name = QString::fromLatin1(command);
        const ProcessResult theirs = khard.Run({name, QStringLiteral("--parsable"), QStringLiteral("carl")});
        const ProcessResult ours = Orv(name, QStringLiteral("carl"));
        ASSERT_TRUE(theirs.Ok()) << theirs.Describe();
        ASSERT_TRUE(ours.Ok()) << ours.Describe();
        const QString fallback = name == QLatin1String("phone") ? QStringLiteral("voice") : QStringLiteral("home");
        ASSERT_TRUE(theirs.output.endsWith(u'\t' + fallback + u'\n')) << theirs.output.toStdString();
        EXPECT_EQ(ours.output, theirs.output.chopped(fallback.size() + 1) + u'\n');
    }
}

}  // namespace

}  // namespace orv::test
