// SPDX-License-Identifier: MIT
// A book kept as a vdir folder: what is read, what a save writes (only the
// cards that changed, under the names they had), the ids kept in the
// folder's index, and cards that another program changed meanwhile.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <map>
#include <set>
#include <utility>

#include "app/storage/vdir_book.h"
#include "app/storage/vdir_ids.h"
#include "model/events.h"
#include "tests/document/support.h"

using namespace orv::doc;
using namespace orv::storage;

namespace orv::test {
namespace {

// A vCard 3.0 with CR LF line ends, as khard or vdirsyncer leave one.
std::string card(const std::string& uid, const std::string& first, const std::string& last,
                 const std::string& extra = "") {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + first + " " + last + "\r\nN:" + last + ";" + first +
           ";;;\r\n" + extra + "END:VCARD\r\n";
}

struct Stamp {
    ino_t inode = 0;
    qint64 modified = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

using Snapshot = std::map<std::string, Stamp>;

// Every name in the folder, hidden ones too, with what a write would change.
Snapshot snapshot(const QString& folder) {
    Snapshot names;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat info {};
        if (stat(QFile::encodeName(folder + '/' + name).constData(), &info) == 0)
            names[name.toStdString()] = {info.st_ino, qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }
    return names;
}

// The names whose file is another one than in `before`, or that came or went.
std::set<std::string> written(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> names;
    for (const auto& [name, stamp] : after)
        if (!before.count(name) || !(before.at(name) == stamp)) names.insert(name);
    for (const auto& [name, stamp] : before)
        if (!after.count(name)) names.insert(name);
    return names;
}

std::map<orv::Bytes, orv::UnsignedLong> ids_by_uid(const orv::ContactBook& book) {
    std::map<orv::Bytes, orv::UnsignedLong> ids;
    for (const auto& [id, contact] : book) ids[contact.m_uid] = id;
    return ids;
}

// A deletion as the view makes one: the book without that contact.
void remove_contact(CAppDoc& doc, orv::UnsignedLong id) {
    orv::ContactBook rest;
    for (const auto& [key, contact] : doc.m_contacts)
        if (key != id) rest[key].assign(contact);
    doc.m_contacts = std::move(rest);
    doc.SetModifiedFlag();
}

class VdirTest : public DocumentTest {
protected:
    VdirTest() {
        EXPECT_TRUE(QDir(dir.path()).mkdir("book"));
        doc.SetLockWait(300);
    }

    QString folder() const { return path("book"); }
    QString file(const char* name) const { return folder() + '/' + QLatin1String(name); }
    void put(const char* name, const std::string& text) { write_bytes(file(name), text); }

    bool open() {
        messages.clear();
        return doc.DoOpen(folder());
    }
    bool save() {
        messages.clear();
        return doc.DoSave(folder());
    }
    // The contact read from that UID.
    orv::Contact& contact(const orv::Bytes& uid) {
        for (auto& [id, one] : doc.m_contacts)
            if (one.m_uid == uid) return one;
        ADD_FAILURE() << "no contact with the UID " << uid;
        static orv::Contact none;
        return none;
    }
};

TEST_F(VdirTest, OpensEveryCardFileAndNamesTheFilesItCannotRead) {
    put("ann.vcf", card("ann-1", "Ann", "Lee", "EMAIL;TYPE=home:ann@example.org\r\nX-FOO;TYPE=a:b\r\n"));
    put("bob.vcf", "BEGIN:VCARD\nVERSION:4.0\nUID:bob-2\nFN:Bob Ray\nN:Ray;Bob;;;\nEND:VCARD\n");
    put("two.vcf", card("cy-3", "Cy", "Dee") + card("dee-4", "Dee", "Fox"));
    put("broken.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:cut-5\r\nFN:Cut Off\r\n");
    put("empty.vcf", "");
    put("junk.vcf", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    put("notes.txt", card("txt-6", "Not", "Read"));
    ASSERT_TRUE(QDir(folder()).mkdir("sub.vcf"));
    const Snapshot before = snapshot(folder());

    ASSERT_TRUE(open());
    const std::string base = folder().toStdString();
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Cannot read " + base +
                            "/broken.vcf: line 1: the card has no END:VCARD and was skipped. The file is left as it "
                            "is.\nCannot read " +
                            base + "/empty.vcf: there is no vCard in it. The file is left as it is.\nCannot read " +
                            base + "/junk.vcf: there is no vCard in it. The file is left as it is."});
    // In the order of the file names, and a file's cards in its order.
    const std::map<orv::Bytes, orv::UnsignedLong> expected{{"ann-1", 1}, {"bob-2", 2}, {"cy-3", 3}, {"dee-4", 4}};
    EXPECT_EQ(ids_by_uid(doc.m_contacts), expected);
    EXPECT_EQ(doc.m_contacts[1].m_first, "Ann");
    EXPECT_EQ(doc.m_contacts[1].m_email, "ann@example.org");
    EXPECT_EQ(doc.m_contacts[2].m_last, "Ray");
    EXPECT_TRUE(doc.IsVdir());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), folder());
    EXPECT_EQ(view.hints.back(), CAppDoc::HINT_REBUILD);
    // Nothing was touched but the index, written so that the ids stay.
    EXPECT_EQ(written(before, snapshot(folder())), std::set<std::string>{".orv-ids"});
    EXPECT_EQ(read_bytes(file(".orv-ids")), "orv contact ids 1\nnext 5\n1\tann-1\n2\tbob-2\n3\tcy-3\n4\tdee-4\n");
}

// A card too large to read: its file is named and never written, so that
// the card is not lost with it. The card is over the reader's 16 MB and the
// file still under the 16 MiB a card file may have.
TEST_F(VdirTest, AFileWithACardTooLargeIsLeftAsItIs) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("two.vcf", card("cy-3", "Cy", "Dee") + "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:big-4\r\nFN:Big One\r\nNOTE:" +
                       std::string(16500 * 1000, 'n') + "\r\nEND:VCARD\r\n");
    const orv::Bytes two = read_bytes(file("two.vcf"));

    ASSERT_TRUE(open());
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot read " + folder().toStdString() +
                                                 "/two.vcf: line 7: the card \"Big One\" is larger than 16 MB and "
                                                 "was skipped. The file is left as it is."});
    EXPECT_EQ(ids_by_uid(doc.m_contacts), (std::map<orv::Bytes, orv::UnsignedLong>{{"ann-1", 1}}));
    contact("ann-1").m_note = "changed";
    doc.SetModifiedFlag();
    ASSERT_TRUE(save());
    EXPECT_EQ(read_bytes(file("two.vcf")), two);
}

TEST_F(VdirTest, SaveWritesOnlyWhatChangedAndKeepsNamesAndUnknownProperties) {
    const orv::Photo photo{"image/jpeg", "\xFF\xD8\xFF" + std::string(3000, '\0'), "", ""};
    put("ann.vcf",
        card("ann-1", "Ann", "Lee", "X-FOO;TYPE=a:b\r\nX-SOCIAL-PROFILE;TYPE=x:https://example.org/ann\r\n"));
    put("Bob Ray.vcf", card("bob-2", "Bob", "Ray"));
    put("cy.vcf", card("cy-3", "Cy", "Dee"));
    ASSERT_TRUE(open());
    const Snapshot opened = snapshot(folder());

    // Saved without a change, nothing is written.
    doc.SetModifiedFlag();
    ASSERT_TRUE(save());
    EXPECT_EQ(written(opened, snapshot(folder())), std::set<std::string>{});
    EXPECT_FALSE(doc.IsModified());

    contact("ann-1").m_note = "Met at the\nconference";
    contact("ann-1").change_card().m_photo = photo;
    doc.SetModifiedFlag();
    ASSERT_TRUE(save()) << testing::PrintToString(messages);
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    EXPECT_EQ(written(opened, snapshot(folder())), std::set<std::string>{"ann.vcf"});
    const orv::Bytes ann = read_bytes(file("ann.vcf"));
    EXPECT_NE(ann.find("VERSION:3.0\r\n"), orv::Bytes::npos) << ann;  // the version it was read in
    EXPECT_NE(ann.find("X-FOO;TYPE=a:b\r\n"), orv::Bytes::npos) << ann;
    EXPECT_NE(ann.find("X-SOCIAL-PROFILE;TYPE=x:https://example.org/ann\r\n"), orv::Bytes::npos) << ann;
    EXPECT_NE(ann.find("NOTE:Met at the\\nconference\r\n"), orv::Bytes::npos) << ann;
    EXPECT_NE(ann.find("PHOTO;ENCODING=b;TYPE=JPEG:/9j/AAAA"), orv::Bytes::npos) << ann;
    // Which id it has here, for a folder that meets the card first.
    const std::string hint = "\r\nX-ORV-ID:" + std::to_string(ids_by_uid(doc.m_contacts)["ann-1"]) + "\r\n";
    EXPECT_NE(ann.find(hint + "END:VCARD\r\n"), orv::Bytes::npos) << ann;

    // Read again, every contact is as it was saved.
    const orv::ContactBook saved = doc.m_contacts;
    CAppDoc again(capture());
    ASSERT_TRUE(again.DoOpen(folder()));
    EXPECT_EQ(again.m_contacts, saved);

    // A deleted contact's file goes, a new one is named after its UID.
    const Snapshot before = snapshot(folder());
    remove_contact(doc, ids_by_uid(doc.m_contacts)["bob-2"]);
    const quint32 eve = AddContact(doc, "Eve", "Stone", "eve@example.org");
    doc.m_contacts[eve].m_uid = "urn:uuid:0a1b2c3d-Zz";
    ASSERT_TRUE(save());
    EXPECT_EQ(written(before, snapshot(folder())),
              (std::set<std::string>{"Bob Ray.vcf", "0a1b2c3d-Zz.vcf", ".orv-ids"}));
    const orv::Bytes made = read_bytes(file("0a1b2c3d-Zz.vcf"));
    EXPECT_NE(made.find("VERSION:4.0\r\n"), orv::Bytes::npos) << made;
    EXPECT_NE(made.find("\r\nX-ORV-ID:" + std::to_string(eve) + "\r\nEND:VCARD\r\n"), orv::Bytes::npos) << made;
    EXPECT_TRUE(files().isEmpty());                      // nothing beside the folder
    EXPECT_FALSE(QFile::exists(file(".orv-ids.lock")));  // the lock went with the save
    for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(name.contains(QLatin1String("orv-save"))) << name.toStdString();
}

TEST_F(VdirTest, WhatACardCannotHoldIsNamedAfterTheSave) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    ASSERT_TRUE(open());
    // A kept line that is no content line, as another program may leave one
    // in a book file.
    doc.m_contacts[1].m_kept.push_back("no colon here");
    doc.SetModifiedFlag();
    ASSERT_TRUE(save());
    EXPECT_EQ(messages, std::vector<std::string>{"Saved " + folder().toStdString() +
                                                 ", but what a vCard cannot hold was left out of it:\ncontact 1 (Ann "
                                                 "Lee): the kept line \"no colon here\" cannot be written into a card "
                                                 "and was left out"});
}

TEST_F(VdirTest, NewCardsAreNamedAfterTheirUid) {
    put("taken.vcf", "not a card");
    // Names in use by what is no card file.
    ASSERT_TRUE(QDir(folder()).mkdir("folder.vcf"));
    ASSERT_EQ(symlink("nowhere", QFile::encodeName(file("gone.vcf")).constData()), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"urn:uuid:6f1e29aa-22", "6f1e29aa-22.vcf"},
        {"URN:UUID:ABC", "ABC.vcf"},
        {"ann@example.org", "ann_example.org.vcf"},  // vdirsyncer's own names have no @
        {"a b/c:d", "a_b_c_d.vcf"},
        {".hidden", "_hidden.vcf"},
        {"caf\xc3\xa9", "caf__.vcf"},
        {"taken", "taken-2.vcf"},  // a file that cannot be read keeps its name
        {"folder", "folder-2.vcf"},
        {"gone", "gone-2.vcf"},
        {"same", "same.vcf"},
        {"same", "same-2.vcf"},
        {"x+y_z.1", "x+y_z.1.vcf"},
    };
    orv::UnsignedLong id = 1;
    for (const auto& [uid, name] : cases) {
        orv::Contact& one = doc.m_contacts[id++];
        one.m_first = "C";
        one.m_last = std::to_string(id);
        one.m_uid = uid;
    }
    orv::Contact& long_uid = doc.m_contacts[id];
    long_uid.m_first = "Long";
    long_uid.m_uid = std::string(250, 'u');
    ASSERT_TRUE(save()) << testing::PrintToString(messages);

    std::set<std::string> expected{"taken.vcf", "folder.vcf", std::string(200, 'u') + ".vcf", ".orv-ids"};
    for (const auto& [uid, name] : cases) expected.insert(name);
    std::set<std::string> names;
    for (const auto& [name, stamp] : snapshot(folder())) names.insert(name);
    EXPECT_EQ(names, expected);
    // Each holds its contact, under the same id.
    const orv::ContactBook saved = doc.m_contacts;
    CAppDoc again(capture());
    ASSERT_TRUE(again.DoOpen(folder()));
    EXPECT_EQ(again.m_contacts, saved);

    // One new card among many is named the same way.
    orv::Contact& another = doc.m_contacts[id + 1];
    another.m_first = "Another";
    another.m_uid = "folder";
    doc.SetModifiedFlag();
    ASSERT_TRUE(save()) << testing::PrintToString(messages);
    EXPECT_TRUE(QFile::exists(file("folder-3.vcf")));
}

TEST_F(VdirTest, ACardFileOfSeveralCardsIsWrittenBackAsOneFilePerCard) {
    const std::string two = card("x-1", "Xia", "One") + card("y-2", "Yan", "Two") + card("z-3", "Zoe", "Three");
    put("three.vcf", two);
    ASSERT_TRUE(open());
    ASSERT_EQ(doc.m_contacts.size(), 3u);
    remove_contact(doc, ids_by_uid(doc.m_contacts)["z-3"]);
    ASSERT_TRUE(save());
    // The first card keeps the file's name.
    EXPECT_EQ(snapshot(folder()).size(), 3u);
    const orv::Bytes first = read_bytes(file("three.vcf"));
    EXPECT_NE(first.find("UID:x-1\r\n"), orv::Bytes::npos) << first;
    EXPECT_EQ(first.find("BEGIN:VCARD", 1), orv::Bytes::npos) << first;
    EXPECT_NE(read_bytes(file("y-2.vcf")).find("UID:y-2\r\n"), orv::Bytes::npos);
    const std::map<orv::Bytes, orv::UnsignedLong> ids = ids_by_uid(doc.m_contacts);

    // A save stopped after it wrote the cards' own files and before it
    // replaced the old file leaves cards twice; they are read once.
    const orv::Bytes rest = read_bytes(file("y-2.vcf"));
    put("three.vcf", first + rest);
    ASSERT_TRUE(open());
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    EXPECT_EQ(ids_by_uid(doc.m_contacts), ids);
    doc.SetModifiedFlag();
    ASSERT_TRUE(save());
    EXPECT_EQ(read_bytes(file("three.vcf")), first);
    EXPECT_EQ(read_bytes(file("y-2.vcf")), rest);
}

TEST_F(VdirTest, IdsStayWhenCardsArriveAndGoAndAreKeptInTheIndex) {
    put("m.vcf", card("m", "Mia", "M"));
    put("z.vcf", card("z", "Zed", "Z"));
    ASSERT_TRUE(open());
    EXPECT_EQ(ids_by_uid(doc.m_contacts), (std::map<orv::Bytes, orv::UnsignedLong>{{"m", 1}, {"z", 2}}));

    // Ids from the sorted UIDs would now shift: "a" sorts first.
    put("a.vcf", card("a", "Ada", "A"));
    ASSERT_TRUE(open());
    EXPECT_EQ(ids_by_uid(doc.m_contacts), (std::map<orv::Bytes, orv::UnsignedLong>{{"a", 3}, {"m", 1}, {"z", 2}}));

    // A card taken away and brought back (by a sync) keeps its id.
    const orv::Bytes m = read_bytes(file("m.vcf"));
    ASSERT_TRUE(QFile::remove(file("m.vcf")));
    ASSERT_TRUE(open());
    EXPECT_EQ(ids_by_uid(doc.m_contacts), (std::map<orv::Bytes, orv::UnsignedLong>{{"a", 3}, {"z", 2}}));
    put("m.vcf", m);
    ASSERT_TRUE(open());
    EXPECT_EQ(ids_by_uid(doc.m_contacts)["m"], 1u);

    // A card made by orv elsewhere suggests its id; one given here already
    // is not given twice. The suggestion is no property of the contact.
    put("b.vcf", card("b", "Ben", "B", "X-ORV-ID:4\r\n"));
    put("c.vcf", card("c", "Cai", "C", "X-ORV-ID:2\r\n"));
    ASSERT_TRUE(open());
    EXPECT_EQ(ids_by_uid(doc.m_contacts),
              (std::map<orv::Bytes, orv::UnsignedLong>{{"a", 3}, {"b", 4}, {"c", 5}, {"m", 1}, {"z", 2}}));
    EXPECT_TRUE(contact("b").m_kept.empty());

    // A contact deleted here leaves the index; a new one takes the book's
    // next id, which the index has not given.
    remove_contact(doc, 4);
    ASSERT_EQ(AddContact(doc, "New", "One", ""), 6u);
    ASSERT_TRUE(save());
    EXPECT_EQ(read_bytes(file(".orv-ids")),
              "orv contact ids 1\nnext 7\n1\tm\n2\tz\n3\ta\n5\tc\n6\t" + doc.m_contacts[6].m_uid + "\n");
}

TEST_F(VdirTest, AnIndexThatCannotBeReadIsMadeAnew) {
    put("a.vcf", card("a", "Ada", "A"));
    put("b.vcf", card("b", "Ben", "B"));
    put(".orv-ids", "orv contact ids 1\nnext 3\n1\ta\nseven\tb\n");
    ASSERT_TRUE(open());
    EXPECT_EQ(messages, std::vector<std::string>{"The contact ids of " + folder().toStdString() +
                                                 " were given anew: its index .orv-ids cannot be read (line 4: not "
                                                 "an id, a TAB and a UID)."});
    EXPECT_EQ(ids_by_uid(doc.m_contacts), (std::map<orv::Bytes, orv::UnsignedLong>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(read_bytes(file(".orv-ids")), "orv contact ids 1\nnext 3\n1\ta\n2\tb\n");
}

TEST(VdirIdsTest, TheIndexTextKeepsAnyUid) {
    VdirIds ids;
    const std::vector<orv::Bytes> uids{"plain", "tab\there", "line\nbreak\r\n", "back\\slash", "plain"};
    const std::vector<orv::Bytes> files{"p.vcf", "t.vcf", "l.vcf", "b\tack.vcf", "p-2.vcf"};
    EXPECT_EQ(ids.Assign(uids, files, {0, 0, 0, 0, 0}), (std::vector<orv::UnsignedLong>{1, 2, 3, 4, 5}));
    std::vector<VdirIds::Card> contacts;
    for (std::size_t i = 0; i < uids.size(); ++i) contacts.push_back({orv::UnsignedLong(i + 1), uids[i], files[i]});
    ids.Update(contacts, {}, false);
    const std::string text = ids.Text();
    EXPECT_EQ(text,
              "orv contact ids 1\nnext 6\n1\tplain\tp.vcf\n2\ttab\\there\n3\tline\\nbreak\\r\\n\n"
              "4\tback\\\\slash\n5\tplain\tp-2.vcf\n");
    VdirIds read;
    QString problem;
    ASSERT_TRUE(read.Parse(text, problem)) << problem.toStdString();
    EXPECT_EQ(read.Text(), text);
    // The cards of one UID keep their ids apart by their files, whatever
    // order the files come in; a third card of it is a new one.
    EXPECT_EQ(read.Assign({"plain", "new", "plain", "plain"}, {"p-2.vcf", "n.vcf", "p.vcf", "q.vcf"}, {0, 0, 0, 0}),
              (std::vector<orv::UnsignedLong>{5, 6, 1, 7}));

    const std::pair<const char*, const char*> broken[] = {
        {"", "line 0: the file is empty"},
        {"orv contact ids 2\n", "line 1: this is not an index of contact ids"},
        {"orv contact ids 1\n", "line 1: the next id is missing"},
        {"orv contact ids 1\nnext x\n", "line 2: the next id is missing"},
        {"orv contact ids 1\nnext 2\n1\ta\n1\tb\n", "line 4: an id given twice"},
        {"orv contact ids 1\nnext 2\n0\ta\n", "line 3: not an id, a TAB and a UID"},
        {"orv contact ids 1\nnext 2\n1\ta\\q\n", "line 3: not an id, a TAB and a UID"},
    };
    for (const auto& [index, message] : broken) {
        SCOPED_TRACE(index);
        VdirIds bad;
        EXPECT_FALSE(bad.Parse(index, problem));
        EXPECT_EQ(problem.toStdString(), message);
    }
}

TEST(VdirIdsTest, SuggestionsCannotUseUpTheIdsAndFreeIdsAreFoundPastTheHighest) {
    const std::string three = "orv contact ids 1\nnext 4\n1\ta\n2\tb\n3\tc\n";
    struct Case {
        const char* what;
        std::string index;  // empty: none yet
        std::vector<orv::Bytes> uids;
        std::vector<orv::UnsignedLong> hints;
        std::vector<orv::UnsignedLong> ids;
        orv::UnsignedLong highest = std::numeric_limits<orv::UnsignedLong>::max();
    };
    const Case cases[] = {
        {"above the next id", three, {"a", "d"}, {0, 9}, {1, 4}},
        {"the highest id", three, {"d", "e"}, {4294967295u, 0}, {4, 5}},
        {"the next id itself", three, {"d", "e"}, {4, 0}, {4, 5}},
        {"an id given already", three, {"d"}, {2}, {4}},
        {"a new folder takes a device's ids in any order", "", {"x", "y", "z"}, {3, 1, 2}, {3, 1, 2}},
        {"a gap is not jumped", "", {"x", "y"}, {1, 3}, {1, 2}},
        {"past the highest id, the free ones from 1",
         "orv contact ids 1\nnext 4294967295\n2\ta\n4294967295\tz\n",
         {"a", "p", "q", "z"},
         {0, 0, 0, 0},
         {2, 1, 3, 4294967295u}},
        {"every id given", "", {"w", "x", "y", "z"}, {0, 0, 0, 0}, {1, 2, 3, 0}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        VdirIds ids(test.highest);
        QString problem;
        if (!test.index.empty()) {
            ASSERT_TRUE(ids.Parse(test.index, problem)) << problem.toStdString();
        }
        const std::vector<orv::Bytes> files(test.uids.size());
        EXPECT_EQ(ids.Assign(test.uids, files, test.hints), test.ids);
    }
}

TEST(VdirIdsTest, EntriesOfCardsNotReadStayOnlyWhileSomeFileWasNotRead) {
    const std::string text = "orv contact ids 1\nnext 5\n1\ta\n2\tgone\n3\tc\n";
    for (const bool unread : {false, true}) {
        SCOPED_TRACE(unread);
        VdirIds ids;
        QString problem;
        ASSERT_TRUE(ids.Parse(text, problem));
        ids.Update({{1, "a", ""}, {3, "c", ""}, {4, "new", ""}}, {"a", "c"}, unread);
        EXPECT_EQ(ids.Text(), unread ? "orv contact ids 1\nnext 5\n1\ta\n2\tgone\n3\tc\n4\tnew\n"
                                     : "orv contact ids 1\nnext 5\n1\ta\n3\tc\n4\tnew\n");
        EXPECT_EQ(ids.Holds(2), unread);
    }
}

TEST_F(VdirTest, AFileChangedByAnotherProgramIsNotOverwritten) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("bob.vcf", card("bob-2", "Bob", "Ray"));
    put("cy.vcf", card("cy-3", "Cy", "Dee"));
    ASSERT_TRUE(open());
    contact("ann-1").m_note = "ours";
    contact("bob-2").m_note = "ours";
    doc.SetModifiedFlag();
    const std::string theirs = card("ann-1", "Ann", "Lee-Smith");
    put("ann.vcf", theirs);
    const Snapshot before = snapshot(folder());

    // Without a question the save fails, names the file and writes nothing.
    EXPECT_FALSE(save());
    EXPECT_EQ(messages,
              std::vector<std::string>{"Cannot save " + folder().toStdString() + ": another program changed " +
                                       file("ann.vcf").toStdString() + " after it was opened here"});
    EXPECT_EQ(written(before, snapshot(folder())), std::set<std::string>{});
    EXPECT_TRUE(doc.IsModified());

    std::vector<QString> asked;
    bool overwrite = false;
    doc.SetOverwriteQuestion([&](const QString& path) {
        asked.push_back(path);
        return overwrite;
    });
    EXPECT_FALSE(save());
    EXPECT_EQ(asked, std::vector<QString>{file("ann.vcf")});
    EXPECT_TRUE(messages.empty());  // the question was the message
    EXPECT_EQ(written(before, snapshot(folder())), std::set<std::string>{});
    EXPECT_EQ(read_bytes(file("ann.vcf")), theirs);

    overwrite = true;
    EXPECT_TRUE(save());
    EXPECT_EQ(written(before, snapshot(folder())), (std::set<std::string>{"ann.vcf", "bob.vcf"}));
    EXPECT_NE(read_bytes(file("ann.vcf")).find("NOTE:ours"), orv::Bytes::npos);

    // A card removed elsewhere, or changed elsewhere and deleted here.
    doc.SetOverwriteQuestion({});
    ASSERT_TRUE(QFile::remove(file("bob.vcf")));
    contact("bob-2").m_note = "ours again";
    doc.SetModifiedFlag();
    EXPECT_FALSE(save());
    EXPECT_EQ(messages,
              std::vector<std::string>{"Cannot save " + folder().toStdString() + ": another program removed " +
                                       file("bob.vcf").toStdString() + " after it was opened here"});
    ASSERT_TRUE(open());
    put("cy.vcf", card("cy-3", "Cy", "Dee-Fox"));
    remove_contact(doc, ids_by_uid(doc.m_contacts)["cy-3"]);
    EXPECT_FALSE(save());
    EXPECT_EQ(messages,
              std::vector<std::string>{"Cannot save " + folder().toStdString() + ": another program changed " +
                                       file("cy.vcf").toStdString() + " after it was opened here"});
    EXPECT_TRUE(QFile::exists(file("cy.vcf")));

    // A card changed only elsewhere stays as the other program wrote it.
    ASSERT_TRUE(open());
    const std::string later = card("cy-3", "Cy", "Later");
    put("cy.vcf", later);
    contact("ann-1").m_note = "mine";
    doc.SetModifiedFlag();
    EXPECT_TRUE(save()) << testing::PrintToString(messages);
    EXPECT_EQ(read_bytes(file("cy.vcf")), later);
}

TEST_F(VdirTest, CheckDiskAndReloadFollowOtherPrograms) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("bob.vcf", card("bob-2", "Bob", "Ray"));
    ASSERT_TRUE(open());
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file("ann.vcf")).constData(), nullptr, 0), 0);
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);  // a touch is no change

    // The views hear of each contact that came, changed or went.
    std::vector<std::string> told;
    QObject::connect(&doc, &CAppDoc::contactAdded, [&](quint32 id) { told.push_back("added " + std::to_string(id)); });
    QObject::connect(&doc, &CAppDoc::contactChanged,
                     [&](quint32 id) { told.push_back("changed " + std::to_string(id)); });
    QObject::connect(&doc, &CAppDoc::contactRemoved,
                     [&](quint32 id) { told.push_back("removed " + std::to_string(id)); });
    std::vector<quint32> changed;
    put("cy.vcf", card("cy-3", "Cy", "Dee"));
    EXPECT_EQ(doc.CheckDisk(), DiskState::Changed);
    ASSERT_TRUE(doc.ReloadVdir(changed));
    EXPECT_EQ(changed, std::vector<quint32>{3});
    EXPECT_EQ(doc.m_contacts[3].m_first, "Cy");
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);

    put("bob.vcf", card("bob-2", "Bob", "Ray-Moss"));
    EXPECT_EQ(doc.CheckDisk(), DiskState::Changed);
    ASSERT_TRUE(doc.ReloadVdir(changed));
    EXPECT_EQ(changed, std::vector<quint32>{2});
    EXPECT_EQ(doc.m_contacts[2].m_last, "Ray-Moss");
    EXPECT_EQ(doc.m_contacts[1].m_last, "Lee");

    ASSERT_TRUE(QFile::remove(file("ann.vcf")));
    EXPECT_EQ(doc.CheckDisk(), DiskState::Changed);
    ASSERT_TRUE(doc.ReloadVdir(changed));
    EXPECT_EQ(changed, std::vector<quint32>{1});
    EXPECT_EQ(doc.m_contacts.size(), 2u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(told, (std::vector<std::string>{"added 3", "changed 2", "removed 1"}));

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    EXPECT_EQ(doc.CheckDisk(), DiskState::Gone);
}

TEST_F(VdirTest, NewLeavesTheFolderBehind) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    put("cut.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:cut-2\r\nFN:Cut Off\r\n");
    put(".orv-ids", "orv contact ids 1\nnext 3\n1\tann-1\n2\tcut-2\n");
    ASSERT_TRUE(open());
    EXPECT_EQ(doc.NewContactId(), 3u);  // 2 stays with the card that could not be read

    // An untitled book is a book file: its ids are its own, a new contact
    // stores no UID, and the folder is not read into it again.
    ASSERT_TRUE(doc.DoNew());
    EXPECT_FALSE(doc.IsVdir());
    const quint32 kim = AddContact(doc, "Kim", "Ode", "");
    EXPECT_EQ(kim, 1u);
    EXPECT_EQ(doc.m_contacts[kim].m_uid, "");
    put("bob.vcf", card("bob-3", "Bob", "Ray"));
    std::vector<quint32> changed;
    EXPECT_FALSE(doc.ReloadVdir(changed));
    EXPECT_EQ(doc.m_contacts.size(), 1u);
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
}

TEST_F(VdirTest, SavingOneChangeInTenThousandCardsWritesOneFile) {
    for (int i = 0; i < 10000; ++i) {
        const std::string uid = "card-" + std::to_string(i);
        write_bytes(file((uid + ".vcf").c_str()), card(uid, "First" + std::to_string(i), "Last"));
    }
    ASSERT_TRUE(open());
    ASSERT_EQ(doc.m_contacts.size(), 10000u);
    const Snapshot before = snapshot(folder());
    contact("card-4711").m_note = "changed";
    doc.SetModifiedFlag();
    ASSERT_TRUE(save());
    EXPECT_EQ(written(before, snapshot(folder())), std::set<std::string>{"card-4711.vcf"});
}

TEST_F(VdirTest, ACardThatCannotBeWrittenStopsTheSaveWithTheCardsBeforeItWrittenAndNoneAfter) {
    // Enough cards for the writes to go in several batches; the card that
    // cannot be written falls inside the second.
    constexpr int cards = 300, refused = 150;
    const auto name = [](int i) { return "c" + std::to_string(1000 + i) + ".vcf"; };
    for (int i = 0; i < cards; ++i) put(name(i).c_str(), card(name(i), "First", "Last"));
    ASSERT_TRUE(open());
    // A second name for one card, outside the folder: a save must not split them.
    const QByteArray other = QFile::encodeName(path("other name"));
    ASSERT_EQ(link(QFile::encodeName(file(name(refused).c_str())).constData(), other.constData()), 0);
    for (auto& [id, contact] : doc.m_contacts) contact.m_note = "new";
    doc.SetModifiedFlag();
    EXPECT_FALSE(save());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(name(refused) + ": it has 2 hard links"), std::string::npos) << messages[0];
    // In the order of the writes, every card before it is new, the others
    // are as they were, and no temporary file is left.
    for (int i = 0; i < cards; ++i)
        EXPECT_EQ(read_bytes(file(name(i).c_str())).find("NOTE:new") != orv::Bytes::npos, i < refused) << name(i);
    for (const QString& entry : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(entry.contains(QLatin1String("orv-save"))) << entry.toStdString();

    // Without the other name, the next save writes the cards left, and only those.
    ASSERT_EQ(unlink(other.constData()), 0);
    const Snapshot before = snapshot(folder());
    ASSERT_TRUE(save()) << testing::PrintToString(messages);
    std::set<std::string> rest;
    for (int i = refused; i < cards; ++i) rest.insert(name(i));
    EXPECT_EQ(written(before, snapshot(folder())), rest);
}

TEST_F(VdirTest, ABookSavedIntoAFolderIsAVdirWithItsIds) {
    write_bytes(path("book.xml"), read_bytes(data_path("book.xml")));
    ASSERT_TRUE(doc.DoOpen(path("book.xml")));
    ASSERT_TRUE(save()) << testing::PrintToString(messages);
    EXPECT_TRUE(doc.IsVdir());
    EXPECT_EQ(doc.GetPathName(), folder());
    EXPECT_EQ(snapshot(folder()).size(), 3u);  // two cards and the index

    CAppDoc reopened(capture());
    ASSERT_TRUE(reopened.DoOpen(folder()));
    std::vector<orv::UnsignedLong> ids;
    for (const auto& [id, contact] : reopened.m_contacts) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<orv::UnsignedLong>{2, 5}));
    const std::vector<ContactRow> rows = ContactRows(sample_book());
    const std::vector<ContactRow> read = ContactRows(reopened.m_contacts);
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(read[i].columns, rows[i].columns) << i;

    // The same book written into that folder again: its cards are met by
    // UID, and nothing is written; a contact it no longer has goes.
    const Snapshot before = snapshot(folder());
    CAppDoc book(capture());
    ASSERT_TRUE(book.DoOpen(path("book.xml")));
    ASSERT_TRUE(book.DoSave(folder()));
    EXPECT_EQ(written(before, snapshot(folder())), std::set<std::string>{});
    ASSERT_TRUE(book.DoOpen(path("book.xml")));
    remove_contact(book, 5);
    ASSERT_TRUE(book.DoSave(folder()));
    EXPECT_EQ(written(before, snapshot(folder())).size(), 2u);  // the card and the index
    ASSERT_TRUE(reopened.DoOpen(folder()));
    EXPECT_EQ(reopened.m_contacts.size(), 1u);
    EXPECT_EQ(reopened.m_contacts[2].m_first, "Ann");
}

TEST_F(VdirTest, AFolderThatCannotBeListedOrWrittenFailsWithItsReason) {
    put("ann.vcf", card("ann-1", "Ann", "Lee"));
    ASSERT_TRUE(open());
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // Permission bits do not stop root: the children are another user.
    const auto as_nobody = [](const std::function<std::string()>& body) {
        return in_child([&] { return geteuid() == 0 && setuid(65534) != 0 ? "cannot drop root privileges" : body(); });
    };
    const std::string base = folder().toStdString();
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0555), 0);
    EXPECT_EQ(as_nobody([&] {
                  doc.m_contacts[1].m_note = "x";
                  doc.SetModifiedFlag();
                  const std::string result = doc.DoSave(folder()) ? "saved " : "failed ";
                  return result + testing::PrintToString(messages);
              }),
              "failed { \"Cannot save " + base + ": the folder " + base +
                  " is not writable, and a save writes the new file there before it replaces the old one. Save As "
                  "can save it in another folder.\" }");
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0333), 0);
    EXPECT_EQ(as_nobody([&] {
                  messages.clear();
                  const std::string result = doc.DoOpen(folder()) ? "opened " : "not opened ";
                  return result + testing::PrintToString(messages);
              }),
              "not opened { \"Cannot open " + base + ": Permission denied\" }");
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0755), 0);
}

}  // namespace
}  // namespace orv::test
