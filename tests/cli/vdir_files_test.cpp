// SPDX-License-Identifier: MIT
// orv on vdir folders that hold what other programs or people put there:
// links to files outside, cards cut off while being written, files far too
// large for a card, and an index with ids of cards that are gone. Commands
// that only read write nothing; writers write only inside the folder.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

std::string card(const std::string& uid, const std::string& first, const std::string& last) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + first + " " + last + "\r\nN:" + last + ";" + first +
           ";;;\r\nEND:VCARD\r\n";
}

// Every name of the folder with its inode and time: what any write changes.
std::map<std::string, std::pair<ino_t, qint64>> snapshot(const QString& folder) {
    std::map<std::string, std::pair<ino_t, qint64>> names;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat info {};
        if (lstat(QFile::encodeName(folder + '/' + name).constData(), &info) == 0)
            names[name.toStdString()] = {info.st_ino, qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }
    return names;
}

class VdirFilesTest : public testing::Test, public Folder {
protected:
    VdirFilesTest() { EXPECT_TRUE(QDir(dir.path()).mkdir("book")); }

    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        return run_orv(dir.path(), call);
    }
    void put(const char* name, const std::string& text) { write_bytes(path("book/") + QLatin1String(name), text); }
    std::string index() const { return read_bytes(path("book/.orv-ids")); }
    bool is_link(const char* name) const { return QFileInfo(path(name)).isSymLink(); }
};

TEST_F(VdirFilesTest, CommandsThatOnlyReadWriteNothingInTheFolder) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("bob.vcf", card("bob-2", "Bob", "Ray"));
    const auto before = snapshot(path("book"));
    const QStringList reads[] = {{"show", "book"},
                                 {"check", "book"},
                                 {"find", "book", "lee"},
                                 {"email", "book", "ann"},
                                 {"birthdays", "book"},
                                 {"edit", "book", "1"},
                                 {"export", "book", "out.vcf"},
                                 {"export", "book", "out.ics"},
                                 {"resave", "book", "out.xml"}};
    for (const QStringList& call : reads) {
        SCOPED_TRACE(call.join(' ').toStdString());
        orv(call);
        EXPECT_EQ(snapshot(path("book")), before);  // no index, no lock
    }
    // A writer records the ids it gave.
    ASSERT_EQ(orv({"edit", "book", "2", "--first", "Rob"}).exit, 0);
    EXPECT_EQ(index(), "orv contact ids 1\nnext 3\n1\tann-1\n2\tbob-2\n");
}

TEST_F(VdirFilesTest, AnIndexThatIsALinkIsNeitherReadNorWrittenThrough) {
    write_bytes(path("elsewhere.txt"), "orv contact ids 1\nnext 8\n7\tann-1\n");
    ASSERT_EQ(symlink("../elsewhere.txt", QFile::encodeName(path("book/.orv-ids")).constData()), 0);
    put("ann.vcf", card("ann-1", "Ann", "Lee"));

    const Result shown = orv({"show", "book"});
    EXPECT_EQ(shown.exit, 0);
    EXPECT_EQ(shown.err,
              "The contact ids of book were given anew: its index .orv-ids cannot be read (it is a "
              "symbolic link, not a file of the folder).\n");
    EXPECT_EQ(read_bytes(path("elsewhere.txt")), "orv contact ids 1\nnext 8\n7\tann-1\n");
    EXPECT_TRUE(is_link("book/.orv-ids"));

    // A writer puts an index of its own in the link's place.
    const Result added = orv({"add-contact", "book", "Eve", "Stone", ""});
    EXPECT_EQ(added.exit, 0) << added.err;
    EXPECT_EQ(added.out, "2\n");
    EXPECT_FALSE(is_link("book/.orv-ids"));
    EXPECT_EQ(index().rfind("orv contact ids 1\nnext 3\n1\tann-1\n2\t", 0), 0u) << index();
    EXPECT_EQ(read_bytes(path("elsewhere.txt")), "orv contact ids 1\nnext 8\n7\tann-1\n");
}

TEST_F(VdirFilesTest, ACardThatIsALinkIsReplacedInTheFolderNotWrittenThrough) {
    const std::string outside = card("ann-1", "Ann", "Lee");
    write_bytes(path("outside.vcf"), outside);
    ASSERT_EQ(symlink("../outside.vcf", QFile::encodeName(path("book/ann.vcf")).constData()), 0);
    EXPECT_EQ(orv({"show", "book"}).out, "Contact\tAnn.Lee\t\t\n");  // read through, as vdirsyncer reads it

    const Result edited = orv({"edit", "book", "1", "--first", "Anne"});
    EXPECT_EQ(edited.exit, 0) << edited.err;
    EXPECT_FALSE(is_link("book/ann.vcf"));
    EXPECT_NE(read_bytes(path("book/ann.vcf")).find("FN:Anne Lee\r\n"), std::string::npos);
    EXPECT_EQ(read_bytes(path("outside.vcf")), outside);
}

TEST_F(VdirFilesTest, TheIdOfACardCutOffWhileBeingWrittenIsNotGivenToANewContact) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("bob.vcf", card("bob-2", "Bob", "Ray"));
    put("cy.vcf", card("cy-3", "Cy", "Dee"));
    ASSERT_EQ(orv({"edit", "book", "1", "--first", "Anne"}).exit, 0);  // records ids 1 to 3
    const std::string whole = read_bytes(path("book/cy.vcf"));
    put("cy.vcf", whole.substr(0, whole.size() / 2));  // another program is half way through it

    const Result added = orv({"add-contact", "book", "New", "One", ""});
    EXPECT_EQ(added.exit, 0) << added.err;
    EXPECT_EQ(added.out, "4\n");
    EXPECT_NE(added.err.find("cy.vcf"), std::string::npos) << added.err;  // named, and left as it is

    put("cy.vcf", whole);
    EXPECT_EQ(orv({"edit", "book", "3"}).out.rfind("id\t3\nfirst\tCy\n", 0), 0u);
    EXPECT_EQ(orv({"edit", "book", "4"}).out.rfind("id\t4\nfirst\tNew\n", 0), 0u);
    EXPECT_EQ(orv({"check", "book"}).out, "4\n");
}

TEST_F(VdirFilesTest, EntriesOfCardsThatAreGoneLeaveTheIndexAtTheNextWrite) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    std::string stale = "orv contact ids 1\nnext 9\n1\tann-1\n";
    for (int id = 2; id <= 8; ++id) stale += std::to_string(id) + "\tgone-" + std::to_string(id) + "\n";
    put(".orv-ids", stale);
    const Result added = orv({"add-contact", "book", "Eve", "Stone", ""});
    EXPECT_EQ(added.out, "2\n");  // the ids of the cards that are gone are free again
    EXPECT_EQ(index().rfind("orv contact ids 1\nnext 9\n1\tann-1\n2\t", 0), 0u) << index();
    EXPECT_EQ(index().find("gone-"), std::string::npos) << index();
}

TEST_F(VdirFilesTest, FilesTooLargeForACardOrAnIndexAreRefusedUnread) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("huge.vcf", "");
    put(".orv-ids", "");
    // Sparse: nothing on the disk, but a reader that believed the sizes would
    // take 16 MB and 1 GB.
    ASSERT_EQ(truncate(QFile::encodeName(path("book/huge.vcf")).constData(), (off_t{16} << 20) + 1), 0);
    ASSERT_EQ(truncate(QFile::encodeName(path("book/.orv-ids")).constData(), off_t{1} << 30), 0);
    const Result shown = orv({"show", "book"});
    EXPECT_EQ(shown.exit, 0);
    EXPECT_EQ(shown.out, "Contact\tAnn.Lee\t\t\n");
    const std::string folder = path("book").toStdString();
    EXPECT_EQ(shown.err.rfind("The contact ids of book were given anew: its index .orv-ids cannot be read (the file "
                              "is larger than ",
                              0),
              0u)
        << shown.err;
    EXPECT_NE(shown.err.find("\nCannot read " + folder +
                             "/huge.vcf: the file is larger than 16777216 bytes. The file is left as it is.\n"),
              std::string::npos)
        << shown.err;
}

TEST_F(VdirFilesTest, CardNamesOfAnyLengthAreSaved) {
    for (const int length : {238, 245, 255}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(std::size_t(length) - 4, 'n') + ".vcf";
        put(name.c_str(), card("long-" + std::to_string(length), "Long", "Name"));
    }
    for (const char* id : {"1", "2", "3"}) {
        const Result edited = orv({"edit", "book", id, "--first", "Saved"});
        EXPECT_EQ(edited.exit, 0) << edited.err;
    }
    EXPECT_EQ(orv({"show", "book"}).out, "Contact\tSaved.Name\t\t\nContact\tSaved.Name\t\t\nContact\tSaved.Name\t\t\n");
    EXPECT_EQ(QDir(path("book")).entryList(QDir::Files | QDir::Hidden).size(), 4);  // the cards and the index
}

}  // namespace
}  // namespace orv::test
