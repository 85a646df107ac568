// SPDX-License-Identifier: MIT
// What vdirsyncer's output and exit status mean for the user. The texts are
// vdirsyncer 0.19's own, taken from runs against Radicale.

#include <gtest/gtest.h>

#include <vector>

#include "app/sync/vdir_sync.h"

using namespace orv::sync;

namespace orv::test {

namespace {

// One run of vdirsyncer, given as its exit status and output lines, with the result
// InterpretSyncOutput must make of it.
struct OutputCase {
    const char* name;
    int exitCode;
    std::vector<const char*> lines;
    SyncResult::Status status;
    // Counts reports that touch the local storage, copies and deletions alike. In BothWays, "bob
    // 2" copied to family_folder and "cy@3" deleted from it make 2, while ann-1 and dee, on the
    // server side, make sent 2.
    int received;
    int sent;
    // Lists each UID once, in the order first reported, so it can be shorter than received:
    // ItemReportedTwice has 3 reports but only "a,b".
    const char* changedHere;              // UIDs, comma-separated
    const char* conflicts;                // UIDs, comma-separated
    std::vector<const char*> messageHas;  // pieces of the message
    // Pieces that must not appear, such as vdirsyncer's "-vdebug" hint or a raw escape byte.
    std::vector<const char*> messageLacks;
};

// The exit status alone does not settle the status: 1 occurs with Failed, NeedsDiscover and
// Conflicts. A conflict on its own gives Conflicts, but any other error beside it gives Failed,
// with the conflicting UID still listed. New entries need a unique name, which becomes part of the
// test's name.
const OutputCase output_cases[] = {
    {"NothingToDo", 0, {"Syncing family"}, SyncResult::Succeeded, 0, 0, "", "", {"already in step"}, {}},
    {"BothWays",
     0,
     {"Syncing family", "Copying (uploading) item ann-1 to server", "Copying (updating) item bob 2 to family_folder",
      "Deleting item cy@3 from family_folder", "Deleting item dee from server"},
     SyncResult::Succeeded,
     2,
     2,
     "bob 2,cy@3",
     "",
     {"2 card(s) changed here, 2 on the server"},
     {}},
    {"CollectionStorageNames",
     0,
     {"Syncing family/work", "Copying (uploading) item x to family_folder/work"},
     SyncResult::Succeeded,
     1,
     0,
     "x",
     "",
     {},
     {}},
    {"ServerDown",
     1,
     {"Syncing family",
      "error: Unknown error occurred for family: Cannot connect to host 127.0.0.1:54165 ssl:default [Connect call "
      "failed ('127.0.0.1', 54165)]",
      "error: Use `-vdebug` to see the full traceback."},
     SyncResult::Failed,
     0,
     0,
     "",
     "",
     {"could not synchronise", "exit status 1", "Cannot connect to host 127.0.0.1:54165"},
     {"-vdebug", "no address book"}},
    {"NoAddressBookOnServer",
     1,
     {"Syncing family", "error: Unknown error occurred for family: Not Found",
      "error: Use `-vdebug` to see the full traceback."},
     SyncResult::Failed,
     0,
     0,
     "",
     "",
     {"Not Found", "The server has no address book at the url"},
     {}},
    {"DiscoverNotRun",
     1,
     {"critical: Please run `vdirsyncer discover family`  before synchronization."},
     SyncResult::NeedsDiscover,
     0,
     0,
     "",
     "",
     {"Run once:\n  vdirsyncer discover family\n"},
     {"-c "}},
    {"ConfigurationChanged",
     1,
     {"critical: Detected change in config file, please run `vdirsyncer discover family`."},
     SyncResult::NeedsDiscover,
     0,
     0,
     "",
     "",
     {"vdirsyncer discover family", "Detected change in config file"},
     {}},
    {"CollectionNotDiscovered",
     1,
     {"critical: Pair family: Collection \"work\" not found. These are the configured collections:",
      "critical: ['home']"},
     SyncResult::NeedsDiscover,
     0,
     0,
     "",
     "",
     {"vdirsyncer discover family"},
     {}},
    {"Conflict",
     1,
     {"Syncing family", "Copying (uploading) item ann-1 to family_folder",
      "Doing conflict resolution for item kim-3...",
      "error: family: One item changed on both sides. Resolve this conflict manually, or by setting the "
      "`conflict_resolution` parameter in your config file.",
      "error: See also https://vdirsyncer.pimutils.org/en/stable/config.html#pair-section", "error: Item ID: kim-3",
      "error: Item href on side A: /user/book/kim-3.vcf", "error: Item href on side B: kim-3.vcf"},
     SyncResult::Conflicts,
     1,
     0,
     "ann-1",
     "kim-3",
     {"1 contact changed both here and on the other side", "kim-3", "conflict_resolution", "[pair family]"},
     {}},
    {"ConflictAndAnotherError",
     1,
     {"Syncing family", "error: family: One item changed on both sides. Resolve this conflict manually.",
      "error: Item ID: kim-3", "error: Item href on side A: /user/book/kim-3.vcf",
      "error: Item href on side B: kim-3.vcf", "error: Unknown error occurred for family: disk full"},
     SyncResult::Failed,
     0,
     0,
     "",
     "kim-3",
     {"disk full", "1 contact changed both here"},
     {}},
    {"FailureWithoutErrorLines",
     2,
     {"Usage: vdirsyncer [OPTIONS] COMMAND [ARGS]..."},
     SyncResult::Failed,
     0,
     0,
     "",
     "",
     {"exit status 2", "Usage: vdirsyncer"},
     {}},
    {"ItemReportedTwice",
     0,
     {"Copying (updating) item a to family_folder", "Copying (updating) item b to family_folder",
      "Deleting item a from family_folder"},
     SyncResult::Succeeded,
     3,
     0,
     "a,b",
     "",
     {"3 card(s) changed here"},
     {}},
    // What a server or a card says cannot drive the terminal or the window.
    {"ControlCharactersInErrors",
     1,
     {"error: Unknown error occurred for family: \x1b]0;owned\x07 \x1b[2J", "error: Item ID: \x1b[31mred"},
     SyncResult::Failed,
     0,
     0,
     "",
     "",
     {"\\x1b]0;owned\\x07 \\x1b[2J"},
     {"\x1b", "\x07"}},
    {"ControlCharactersInAConflict",
     1,
     {"error: family: One item changed on both sides. Resolve this conflict manually.", "error: Item ID: \x1b[2Jkim",
      "error: Item href on side B: kim.vcf"},
     SyncResult::Conflicts,
     0,
     0,
     "",
     "\\x1b[2Jkim",
     {"\\x1b[2Jkim"},
     {"\x1b"}},
    {"FailureWithoutErrorLinesWithControlCharacters",
     2,
     {"\x1b[2JUsage"},
     SyncResult::Failed,
     0,
     0,
     "",
     "",
     {"\\x1b[2JUsage"},
     {"\x1b"}},
};

// Runs once per entry of output_cases, so a failure names the entry and leaves the others running.
class OutputTest : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputTest, MeansWhatVdirsyncerSaid) {
    const OutputCase& c = GetParam();
    SyncPlan plan;
    plan.folder = QStringLiteral("/home/u/.contacts/family");
    // The path is set but configGiven is left alone, and DiscoverNotRun expects a discover command
    // without "-c " for such a plan.
    plan.configFile = QStringLiteral("/home/u/.config/vdirsyncer/config");
    // The last field is the local storage's name, against which a line's direction is judged: "to
    // family_folder" is received, "to server" is sent. A collection suffix, as in
    // "family_folder/work", still counts as local.
    plan.targets = {SyncTarget{QStringLiteral("family"), {}, QStringLiteral("family_folder")}};
    QStringList lines;
    for (const char* line : c.lines) lines << QString::fromUtf8(line);

    const SyncResult result = InterpretSyncOutput(plan, c.exitCode, lines);
    EXPECT_EQ(result.status, c.status) << result.message.toStdString();
    EXPECT_EQ(result.received, c.received);
    EXPECT_EQ(result.sent, c.sent);
    // Joining compares content and order at once, and an empty list becomes "". The table's UIDs
    // must therefore contain no comma.
    EXPECT_EQ(result.changedHere.join(u','), QString::fromUtf8(c.changedHere));
    EXPECT_EQ(result.conflicts.join(u','), QString::fromUtf8(c.conflicts));
    // The output keeps vdirsyncer's lines unchanged, control characters included; the escaping to
    // text such as "\x1b" is expected in the message and in the conflicts list.
    EXPECT_EQ(result.output, lines);
    EXPECT_EQ(result.exitCode, c.exitCode);
    // An empty list of pieces checks nothing, so a case that leaves it empty says nothing about
    // the message.
    for (const char* piece : c.messageHas)
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(piece))) << piece << "\n" << result.message.toStdString();
    for (const char* piece : c.messageLacks)
        EXPECT_FALSE(result.message.contains(QString::fromUtf8(piece))) << piece << "\n"
                                                                        << result.message.toStdString();
}

// gtest accepts only letters, digits and underscores in these names and rejects duplicates, which
// limits what an entry's name may be.
INSTANTIATE_TEST_SUITE_P(Output, OutputTest, testing::ValuesIn(output_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// A sync of a large address book: each item counts once in changedHere,
// however often it is reported, and in the order first reported. (Looked
// up in a list, 100,000 items took seconds, 3 million lines minutes.)
TEST(OutputScale, HundredsOfThousandsOfLinesEachItemOnce) {
    SyncPlan plan;
    plan.folder = QStringLiteral("/home/u/.contacts/family");
    plan.targets = {SyncTarget{QStringLiteral("family"), {}, QStringLiteral("family_folder")}};
    // Large enough that a linear search per line would be felt in the run time; no time limit is
    // asserted, so slowness shows only as a slow test.
    constexpr int items = 100000;
    QStringList lines, expected;
    for (int i = 0; i < items; ++i) {
        expected << QStringLiteral("card-%1").arg(i);
        lines << QStringLiteral("Copying (updating) item card-%1 to family_folder").arg(i);
    }
    // The second pass names the same items backwards, so the expected order can only come from the
    // first reports. Were the last report to decide, card-0 would end up at the back instead of
    // the front.
    for (int i = items - 1; i >= 0; --i) lines << QStringLiteral("Deleting item card-%1 from family_folder").arg(i);
    const SyncResult result = InterpretSyncOutput(plan, 0, lines);
    // Received counts every report, 200,000 for the two passes, while changedHere holds 100,000
    // items, from card-0 to card-99999.
    EXPECT_EQ(result.received, 2 * items);
    EXPECT_EQ(result.changedHere, expected);
}

TEST(OutputCommand, NamesAGivenConfigurationInTheDiscoverCommand) {
    SyncPlan plan;
    // The space in the path makes quoting necessary: the suggested command must carry '/tmp/my
    // config' as one shell argument.
    plan.configFile = QStringLiteral("/tmp/my config");
    // This flag is what brings "-c" and the path into the suggested command.
    plan.configGiven = true;
    // The plan has no targets, so the pair name "p" in the suggested command has to come from
    // vdirsyncer's own line.
    const SyncResult result = InterpretSyncOutput(
        plan, 1, {QStringLiteral("critical: Please run `vdirsyncer discover p`  before synchronization.")});
    EXPECT_TRUE(result.message.contains(QStringLiteral("vdirsyncer -c '/tmp/my config' discover p")))
        << result.message.toStdString();
}

}  // namespace

}  // namespace orv::test
