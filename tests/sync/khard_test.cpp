// SPDX-License-Identifier: MIT
// khard as a peer of a vdir: what it writes is a vdir card of the usual kind,
// and it lists the cards it finds in a folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

namespace orv::test {

namespace {

class KhardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Vdir()));
        QString error;
        ASSERT_TRUE(khard.SetUp(dir.path(), Vdir(), PeerEnvironment(dir.path() + QStringLiteral("/home")), error))
            << error.toStdString();
    }

    QString Vdir() const { return dir.path() + QStringLiteral("/book"); }

    QTemporaryDir dir;
    KhardPeer khard;
};

TEST_F(KhardTest, NewFromTemplateWritesOneCardWithUidAndName) {
    const ProcessResult made =
        khard.NewFromTemplate(QStringLiteral("First name : Klara\n"
                                             "Last name : Hardt\n"
                                             "Email :\n"
                                             "    work : klara@example.org\n"
                                             "Birthday : 1980-02-29\n"
                                             "Note : made by khard\n"));
    ASSERT_TRUE(made.Ok()) << made.Describe();
    const QMap<QString, CardPeek> cards = PeekCards(Vdir());
    ASSERT_EQ(cards.size(), 1);
    const CardPeek card = cards.first();
    EXPECT_FALSE(card.uid.isEmpty());
    EXPECT_FALSE(card.uid.startsWith(u'!')) << card.fn.toStdString();
    EXPECT_EQ(card.fn, QStringLiteral("Klara Hardt"));
    // vdirsyncer and khard name a card's file after its UID.
    EXPECT_EQ(card.file, card.uid + QStringLiteral(".vcf"));
}

TEST_F(KhardTest, ListReadsTheCardsOfTheFolder) {
    ASSERT_TRUE(WriteCard(Vdir(), QStringLiteral("orv-1"), QStringLiteral("Otto Orv"),
                          QStringLiteral("EMAIL;TYPE=home:otto@example.org")));
    ASSERT_TRUE(WriteCard(Vdir(), QStringLiteral("orv-2"), QStringLiteral("Zoë Ångström")));
    const ProcessResult made = khard.NewFromTemplate(QStringLiteral("First name : Klara\nLast name : Hardt\n"));
    ASSERT_TRUE(made.Ok()) << made.Describe();

    QMap<QString, QString> listed;
    QString error;
    ASSERT_TRUE(khard.List(listed, error)) << error.toStdString();
    EXPECT_EQ(listed, NamesByUid(Vdir()));
    EXPECT_EQ(listed.value(QStringLiteral("orv-2")), QStringLiteral("Zoë Ångström"));
    EXPECT_EQ(listed.size(), 3);
}

// khard stops at a card it cannot read unless told to skip it, so a clean
// list above means every card was understood.
TEST_F(KhardTest, ListFailsOnABrokenCard) {
    ASSERT_TRUE(WriteCard(Vdir(), QStringLiteral("orv-1"), QStringLiteral("Otto Orv")));
    QFile broken(QDir(Vdir()).filePath(QStringLiteral("broken.vcf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:No end\r\n");
    broken.close();
    QMap<QString, QString> listed;
    QString error;
    EXPECT_FALSE(khard.List(listed, error));
}

}  // namespace

}  // namespace orv::test
