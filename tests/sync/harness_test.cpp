// SPDX-License-Identifier: MIT
// The harness itself, proved on hand-written cards: two vdirs kept in step
// through a real Radicale by a real vdirsyncer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

namespace orv::test {

namespace {

using Names = QMap<QString, QString>;

// Text for failure messages, one "uid = name" line per card in UID order, as QMap iterates by key.
// An empty map gives "(no cards)", so a failure never prints a blank.
std::string Show(const Names& names) {
    std::string text;
    for (auto it = names.begin(); it != names.end(); ++it)
        text += it.key().toStdString() + " = " + it.value().toStdString() + "\n";
    return text.empty() ? "(no cards)\n" : text;
}

class HarnessTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a harness that
    // did not start.
    void SetUp() override {
        QString error;
        ASSERT_TRUE(harness.SetUp(error)) << error.toStdString();
    }

    // Must return void, since ASSERT_TRUE leaves by a plain return; that ends this helper, not the
    // test that called it.
    void Sync(const char* pair) {
        const ProcessResult synced = harness.Sync(QString::fromLatin1(pair));
        ASSERT_TRUE(synced.Ok()) << synced.Describe() << "\nserver log:\n" << harness.Server().Log().toStdString();
    }

    // The name is relative to the folder, so callers join it with QDir::filePath. A UID without a
    // card yields value()'s default entry.
    QString FileOf(const QString& folder, const QString& uid) { return PeekCards(folder).value(uid).file; }

    SyncHarness harness;
};

TEST_F(HarnessTest, CardsTravelFromAToBAndChangesComeBack) {
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee"),
                          QStringLiteral("EMAIL;TYPE=home:ann@example.org")));
    // Covers non-ASCII letters, two extra properties split by a line break, and vCard's escaped
    // newline and comma.
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("zoe-2"), QStringLiteral("Zoë Ångström"),
                          QStringLiteral("TEL;TYPE=cell:+49 30 123\nNOTE:Line one\\nline two\\, with a comma")));
    const Names written = NamesByUid(harness.VdirA());
    ASSERT_EQ(written.size(), 2) << Show(written);

    // A goes first: B can only fetch what is already on the server.
    Sync("book_a");
    Sync("book_b");
    EXPECT_EQ(NamesByUid(harness.VdirB()), written) << Show(NamesByUid(harness.VdirB()));

    // In B: one renamed through a new file, one deleted.
    const QString zoeInB = QDir(harness.VdirB()).filePath(FileOf(harness.VdirB(), QStringLiteral("zoe-2")));
    // The old file goes before the new one is written, so zoe-2 is never in B twice.
    ASSERT_TRUE(QFile::remove(zoeInB));
    ASSERT_TRUE(WriteCard(harness.VdirB(), QStringLiteral("zoe-2"), QStringLiteral("Zoë Berg")));
    ASSERT_TRUE(QFile::remove(QDir(harness.VdirB()).filePath(FileOf(harness.VdirB(), QStringLiteral("ann-1")))));
    // The order is reversed now, as the changes start in B.
    Sync("book_b");
    Sync("book_a");
    const Names expected{{QStringLiteral("zoe-2"), QStringLiteral("Zoë Berg")}};
    EXPECT_EQ(NamesByUid(harness.VdirA()), expected) << Show(NamesByUid(harness.VdirA()));
    EXPECT_EQ(NamesByUid(harness.VdirB()), expected) << Show(NamesByUid(harness.VdirB()));
}

// "a wins" with the server as a: of two changes to one contact, the one that
// reached the server first stays, and the other side receives it.
TEST_F(HarnessTest, TwoSidedChangeEndsAsTheServerHasIt) {
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("kim-3"), QStringLiteral("Kim Park")));
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("lou-4"), QStringLiteral("Lou Reed")));
    Sync("book_a");
    Sync("book_b");
    ASSERT_EQ(NamesByUid(harness.VdirB()).size(), 2);

    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("kim-3"), QStringLiteral("Kim from A")));
    ASSERT_TRUE(QFile::remove(QDir(harness.VdirB()).filePath(FileOf(harness.VdirB(), QStringLiteral("kim-3")))));
    ASSERT_TRUE(WriteCard(harness.VdirB(), QStringLiteral("kim-3"), QStringLiteral("Kim from B")));
    // The first sync puts "Kim from A" on the server, the second meets B's differing card and the
    // server's wins, and the third shows that A keeps its own. The untouched lou-4 must survive
    // all three.
    Sync("book_a");
    Sync("book_b");
    Sync("book_a");
    const Names expected{{QStringLiteral("kim-3"), QStringLiteral("Kim from A")},
                         {QStringLiteral("lou-4"), QStringLiteral("Lou Reed")}};
    EXPECT_EQ(NamesByUid(harness.VdirA()), expected) << Show(NamesByUid(harness.VdirA()));
    EXPECT_EQ(NamesByUid(harness.VdirB()), expected) << Show(NamesByUid(harness.VdirB()));
}

}  // namespace

}  // namespace orv::test
