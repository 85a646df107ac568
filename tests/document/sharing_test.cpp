// SPDX-License-Identifier: MIT
// A book shared with other programs: writers take turns on the lock beside
// it, and a change made elsewhere is noticed, never overwritten silently.

#include <QFileInfo>
#include <QLockFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/document/support.h"

using namespace orv::doc;

namespace orv::test {
namespace {

// What another program writes: a book of one contact.
const char* const other_book =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<root version=\"1\">\n"
    "<map name=\"contacts\" count=\"1\" >\n"
    "\t<unsigned_long name=\"K0\" value=\"9\"/>\n"
    "\t<class derived_type=\"Contact\" name=\"V0\" >\n"
    "\t\t<string name=\"m_first\" length=\"5\" value=\"Other\"/>\n"
    "\t\t<string name=\"m_last\" length=\"4\" value=\"Prog\"/>\n"
    "\t\t<vector name=\"m_addresses\" count=\"0\" >\n"
    "\t\t\t</vector>\n"
    "\t\t<vector name=\"m_events\" count=\"0\" >\n"
    "\t\t\t</vector>\n"
    "\t\t</class>\n"
    "\t</map>\n"
    "</root>\n";

// Sets both file times, access and modification, to now minus `seconds`, so a negative value lies
// ahead: -5 gives a time five seconds in the future. A failed ASSERT here leaves only this helper,
// and the calling test goes on.
void set_age(const QString& file, int seconds) {
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// Each test gets its own copy of the sample book in a temporary folder, so the file in the test
// data is never written. The lock wait is set explicitly because several tests run into a held
// lock on purpose and sit through the whole wait.
class SharingTest : public DocumentTest {
protected:
    SharingTest() {
        write_bytes(path("book.xml"), read_bytes(data_path("book.xml")));
        doc.SetLockWait(300);
    }

    // The sample book open from the temporary folder, with a change.
    void open_and_change() {
        ASSERT_TRUE(doc.DoOpen(path("book.xml")));
        AddContact(doc, "Eve", "Stone", "");
        // Later checks compare the whole message list, so anything reported up to here must be
        // dropped.
        messages.clear();
    }

    // The pid is this process's own, because the competing lock in these tests is held by another
    // object in the same process. For a link, `name` has to be the real file, as in
    // "real/book.xml".
    std::string busy(const char* name) const {
        return path(name).toStdString() + " is being changed by another program (pid " + std::to_string(getpid()) + ")";
    }
};

TEST_F(SharingTest, SaveWaitsForTheLockOfAnotherWriterAndChangesNothing) {
    open_and_change();
    // QLockFile refuses a second object in the same process just as it refuses another process, so
    // a live rival needs no child process.
    QLockFile other(path("book.xml.lock"));
    ASSERT_TRUE(other.tryLock(0));
    // An hour is far beyond the 30 seconds after which QLockFile by default calls a lock stale, so
    // age alone must not cost the holder its lock.
    set_age(path("book.xml.lock"), 3600);  // a live writer keeps its lock however long it takes

    EXPECT_FALSE(doc.DoSave(path("book.xml")));
    EXPECT_EQ(messages, std::vector<std::string>{busy("book.xml")});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(read_bytes(path("book.xml")), read_bytes(data_path("book.xml")));

    messages.clear();
    CAppDoc second(capture());
    second.SetLockWait(300);
    // This document has not opened the book: taking the lock by itself meets the same wait and
    // gives the same message as a save. Both documents report into the one `messages` list, hence
    // the clear above.
    EXPECT_FALSE(second.LockForChange(path("book.xml")));
    EXPECT_EQ(messages, std::vector<std::string>{busy("book.xml")});

    other.unlock();
    messages.clear();
    EXPECT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_TRUE(messages.empty());
    // The listing includes hidden files, so this also shows that the save removed its own lock and
    // left no temporary file.
    EXPECT_EQ(files(), QStringList{"book.xml"});
}

TEST_F(SharingTest, LockOfAWriterThatDiedIsTakenOver) {
    open_and_change();
    // A writer killed while it held the lock: its process is gone.
    const std::string died = in_child([&] {
        // It is on the heap because the destructor of a local object would remove the lock file
        // when the lambda returns. in_child ends the child with _exit and waits for it, so the
        // file stays behind with the pid of a process that no longer exists.
        QLockFile* lock = new QLockFile(path("book.xml.lock"));  // never unlocked
        return lock->tryLock(0) ? "" : "child could not lock";
    });
    ASSERT_EQ(died, "");
    // Without a leftover lock the save below would succeed without taking anything over.
    ASSERT_TRUE(QFile::exists(path("book.xml.lock")));
    EXPECT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(files(), QStringList{"book.xml"});

    // A writer killed after it made the lock file and before it wrote its pid.
    write_bytes(path("book.xml.lock"), "");
    // An empty lock file names no process to look for, so only its age can show that it is stale,
    // and ten seconds has to be enough.
    set_age(path("book.xml.lock"), 10);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(files(), QStringList{"book.xml"});

    // A writer killed while Qt removed such a stale lock leaves the lock of
    // that removal behind, without a pid; Qt alone would wait 30 s for it.
    write_bytes(path("book.xml.lock"), "");
    set_age(path("book.xml.lock"), 10);
    write_bytes(path("book.xml.lock.rmlock"), "");
    set_age(path("book.xml.lock.rmlock"), 10);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_TRUE(messages.empty());
    // Both leftovers must be gone, the lock and the .rmlock beside it.
    EXPECT_EQ(files(), QStringList{"book.xml"});
}

TEST_F(SharingTest, LockForChangeKeepsOtherWritersOutUntilReleased) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    write_bytes(path("real/book.xml"), read_bytes(data_path("book.xml")));
    // The target is relative and is resolved from the folder that holds the link, so it leads to
    // real/book.xml in the temporary folder.
    ASSERT_TRUE(QFile::link("real/book.xml", path("link.xml")));

    // Through the link: the lock is the real file's.
    ASSERT_TRUE(doc.LockForChange(path("link.xml")));
    EXPECT_TRUE(QFile::exists(path("real/book.xml.lock")));
    ASSERT_TRUE(doc.DoOpen(path("link.xml")));
    AddContact(doc, "Eve", "Stone", "");

    CAppDoc other(capture());
    other.SetLockWait(300);
    // Filled in code and not opened from disk, so this document has no earlier state of the file
    // to compare. Its save at the end therefore needs no overwrite question, although `doc` has
    // changed the book by then.
    other.m_contacts = sample_book();
    EXPECT_FALSE(other.DoSave(path("real/book.xml")));
    EXPECT_EQ(messages, std::vector<std::string>{busy("real/book.xml")});

    messages.clear();
    EXPECT_TRUE(doc.DoSave(path("link.xml")));  // with the lock it holds
    EXPECT_TRUE(messages.empty());
    // A lock taken with LockForChange outlives the save and goes only with ReleaseLock, unlike one
    // that a save takes for itself.
    EXPECT_TRUE(QFile::exists(path("real/book.xml.lock")));
    doc.ReleaseLock();
    EXPECT_FALSE(QFile::exists(path("real/book.xml.lock")));
    EXPECT_TRUE(other.DoSave(path("real/book.xml")));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xml"});
}

TEST_F(SharingTest, ChangesMadeElsewhereAreNoticedByTheirBytes) {
    const orv::Bytes sample = read_bytes(data_path("book.xml"));
    orv::Bytes same_size = sample;
    // One byte changes, "Budget" to "Fudget", so the size stays equal and cannot give the change
    // away. The word must occur in the sample, or the index would be npos.
    same_size[same_size.find("Budget")] = 'F';
    struct Case {
        const char* change;
        std::function<void()> make;
        DiskState state;
    };
    const Case cases[] = {
        {"nothing", [] {}, DiskState::Unchanged},
        {"a new time only", [&] { set_age(path("book.xml"), -5); }, DiskState::Unchanged},
        {"replaced by the same bytes",
         [&] {
             write_bytes(path("copy.xml"), sample);
             // The rename puts a different file under the old name, with its own inode and time,
             // yet the bytes are equal and the state stays Unchanged.
             ASSERT_EQ(rename(QFile::encodeName(path("copy.xml")), QFile::encodeName(path("book.xml"))), 0);
         },
         DiskState::Unchanged},
        {"other bytes of the same size",
         [&] {
             write_bytes(path("book.xml"), same_size);
             set_age(path("book.xml"), -5);
         },
         DiskState::Changed},
        {"other bytes", [&] { write_bytes(path("book.xml"), other_book); }, DiskState::Changed},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path("book.xml"))); }, DiskState::Gone},
        {"a folder now",
         [&] {
             // The name still exists but is no longer a file, which counts as Changed and not as
             // Gone.
             ASSERT_TRUE(QFile::remove(path("book.xml")));
             ASSERT_TRUE(QDir(dir.path()).mkdir("book.xml"));
         },
         DiskState::Changed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // Clears a folder that a case may have left under this name, since write_bytes could not
        // open it. A plain file there is not touched and is simply overwritten.
        QDir(path("book.xml")).removeRecursively();
        write_bytes(path("book.xml"), sample);
        // Opened with a time one minute back, the book gets a clearly different time from any case
        // that writes it, even on a file system with coarse times.
        set_age(path("book.xml"), 60);
        ASSERT_TRUE(doc.DoOpen(path("book.xml")));
        ASSERT_EQ(doc.CheckDisk(), DiskState::Unchanged);
        test.make();
        // CheckDisk must not adopt what it finds as the opened state, or the second look would
        // report Unchanged for a changed file.
        EXPECT_EQ(doc.CheckDisk(), test.state);
        EXPECT_EQ(doc.CheckDisk(), test.state);  // the same on a second look
    }
    ASSERT_TRUE(doc.DoNew());
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);  // untitled: nothing to compare
}

// A book of tens of megabytes is read from the disk in parts and loaded in
// pieces; it opens to what was saved, and what it was on the disk is known
// as that of a small book is: a look that reads the file again the
// ordinary way finds the same bytes.
TEST_F(SharingTest, ALargeBookOpensWholeAndIsNoticedByItsBytes) {
    CAppDoc writer(capture());
    for (orv::UnsignedLong id = 1; id <= 26000; ++id) {
        orv::Contact& contact = writer.m_contacts[id] = sample_book()[id % 2 == 0 ? 2 : 5];
        contact.m_first += std::to_string(id);
    }
    ASSERT_TRUE(writer.DoSave(path("large.xml")));
    ASSERT_GT(QFileInfo(path("large.xml")).size(), qint64{32} << 20);  // twice the smallest part and piece
    set_age(path("large.xml"), 60);
    ASSERT_TRUE(doc.DoOpen(path("large.xml")));
    EXPECT_TRUE(doc.m_contacts == writer.m_contacts);
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    set_age(path("large.xml"), -5);
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    orv::Bytes same_size = read_bytes(path("large.xml"));
    same_size[same_size.size() / 2 + 1000] ^= 1;
    write_bytes(path("large.xml"), same_size);
    set_age(path("large.xml"), -10);
    EXPECT_EQ(doc.CheckDisk(), DiskState::Changed);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SharingTest, SaveOverAChangeMadeElsewhereAsksFirst) {
    open_and_change();
    write_bytes(path("book.xml"), other_book);
    std::vector<QString> asked;
    // The question captures this by reference, so setting it later changes the answer without
    // installing a new question.
    bool overwrite = false;
    doc.SetOverwriteQuestion([&](const QString& file) {
        asked.push_back(file);
        return overwrite;
    });

    EXPECT_FALSE(doc.DoSave(path("book.xml")));
    EXPECT_EQ(asked, std::vector<QString>{path("book.xml")});
    EXPECT_TRUE(messages.empty());  // the question was the message
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(read_bytes(path("book.xml")), other_book);
    EXPECT_EQ(files(), QStringList{"book.xml"});

    overwrite = true;
    EXPECT_TRUE(doc.DoSave(path("book.xml")));
    // One question for each of the two attempts. The count must still be 2 after the next save,
    // because the overwrite made the document's own bytes the state to compare with.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    // Its own save is no change made elsewhere.
    AddContact(doc, "Cy", "Dee", "");
    EXPECT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_EQ(asked.size(), 2u);

    // Without a question the save fails and says why.
    write_bytes(path("book.xml"), other_book);
    // An empty function takes the question away, so the save has nobody to ask and must refuse.
    doc.SetOverwriteQuestion({});
    EXPECT_FALSE(doc.DoSave(path("book.xml")));
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save " + path("book.xml").toStdString() +
                                                 ": another program changed it after it was opened here"});
    EXPECT_EQ(read_bytes(path("book.xml")), other_book);

    // Save As elsewhere is always possible.
    messages.clear();
    // The change concerns book.xml only, so a save to another path neither asks nor fails.
    EXPECT_TRUE(doc.DoSave(path("elsewhere.xml")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SharingTest, ReloadShowsWhatTheOtherProgramSaved) {
    ASSERT_TRUE(doc.DoOpen(path("book.xml")));
    write_bytes(path("book.xml"), other_book);
    ASSERT_EQ(doc.CheckDisk(), DiskState::Changed);
    // Drops the hint from opening, so that the list below holds just what the reload sent.
    view.hints.clear();

    EXPECT_TRUE(doc.DoReload());
    ASSERT_EQ(doc.m_contacts.size(), 1u);
    // Key 9 is the K0 value in other_book. The sample's keys 2 and 5 must be gone, as the size of
    // 1 shows: a reload replaces the contacts and does not merge them.
    EXPECT_EQ(doc.m_contacts[9], orv::Contact("Other", "Prog", ""));
    EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});
    EXPECT_FALSE(doc.IsModified());
    // The reload also takes the new bytes as the state to compare with, so a following save would
    // not count them as a foreign change.
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
    EXPECT_EQ(doc.GetPathName(), path("book.xml"));
}

}  // namespace
}  // namespace orv::test
