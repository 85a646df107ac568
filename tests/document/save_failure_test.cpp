// SPDX-License-Identifier: MIT
// Saving never damages the file it replaces, and a save that did not reach
// the disk is never reported as done.

#include <QFileInfo>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <csignal>

#include "app/files/file_path.h"
#include "tests/document/support.h"

using namespace orv::doc;
using namespace orv::files;

namespace orv::test {
namespace {

// Saves a document over files, links, pipes and folders that make saving hard, then checks the
// report, the bytes on disk and the names left in the folder. Most tests call prepare() to put
// this text at the target and fill the document, then save() to get result, modified flag and
// messages as one string. The text is not a book, so a file that was kept and one that was
// replaced cannot be confused. Limits and dropped privileges are applied in a forked child, whose
// only result is that string.
constexpr const char* old_text = "old contents\n";

class SaveTest : public DocumentTest {
protected:
    // A modified document holding the sample book, and an older file at `target`.
    void prepare(const QString& target) {
        // The contacts are assigned directly, which bypasses the document's own editing calls, so
        // the modified flag is set by hand. The document has not opened `target`; to it, this is a
        // save to a new name.
        doc.m_contacts = sample_book();
        doc.SetModifiedFlag();
        write_bytes(target, old_text);
    }

    // What a save reports, as one comparable text.
    std::string save(const QString& target) {
        // `messages` gathers everything shown since it was last cleared, so a test that saves in a
        // loop clears it before each call. A quiet success gives exactly "saved unmodified".
        const bool saved = doc.DoSave(target);
        std::string report = saved ? "saved" : "failed";
        report += doc.IsModified() ? " modified" : " unmodified";
        for (const std::string& message : messages) report += "\n" + message;
        return report;
    }
};

unsigned mode_of(const QString& file) {
    struct stat info {};
    EXPECT_EQ(stat(QFile::encodeName(file).constData(), &info), 0);
    return info.st_mode & 0777;
}

TEST_F(SaveTest, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    const QString target = path("book.xml");
    prepare(target);
    // The file size limit holds for the whole process, and an unprivileged process cannot raise a
    // lowered hard limit again, so only a child gets it. Its `messages` are lost with it, which is
    // why they travel inside the report; the pipe that carries the report is not subject to the
    // limit.
    const std::string report = in_child([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of death
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
        return save(target);
    });
    EXPECT_EQ(report, "failed modified\nCannot save " + target.toStdString() + ": File too large");
    EXPECT_EQ(read_bytes(target), old_text);
    EXPECT_EQ(files(), QStringList{"book.xml"});
}

TEST_F(SaveTest, FolderWithoutWritePermissionFailsTheSaveAndKeepsTheOldFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString target = path("locked/book.xml");
    prepare(target);
    // The file itself is writable by everyone, so the refusal can only come from the folder, where
    // 0555 lets names be looked up but not created.
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    // QTemporaryDir makes its folder for the owner alone. Without this the child, once it runs as
    // user 65534, could not even reach the locked folder.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string report = in_child([&] {
        // Permission bits do not stop root.
        if (geteuid() == 0 && setuid(65534) != 0) return std::string("cannot drop root privileges");
        return save(target);
    });
    EXPECT_EQ(report, "failed modified\nCannot save " + target.toStdString() + ": the folder " +
                          path("locked").toStdString() +
                          " is not writable, and a save writes the new file there before it replaces the old one. "
                          "Save As can save it in another folder.");
    EXPECT_EQ(read_bytes(target), old_text);
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xml"});
    // Write permission comes back so that the temporary folder can be emptied and removed when the
    // test ends.
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0755), 0);
}

TEST_F(SaveTest, UnwritablePathsFailTheSaveAndKeepTheDocument) {
    write_bytes(path("plain.txt"), old_text);
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    doc.SetModifiedFlag();
    // The first path uses a regular file as a folder, the second a folder that does not exist.
    for (const char* name : {"plain.txt/book.xml", "missing/book.xml"}) {
        SCOPED_TRACE(name);
        messages.clear();
        const std::string report = save(path(name));
        // rfind with position 0 tests for a prefix; the system's reason after it is left open.
        EXPECT_EQ(report.rfind("failed modified\nCannot save " + path(name).toStdString() + ": ", 0), 0u) << report;
        EXPECT_EQ(doc.GetPathName(), data_path("book.xml"));  // Save As to a bad place keeps the old name
    }
    EXPECT_EQ(read_bytes(path("plain.txt")), old_text);
    EXPECT_EQ(files(), QStringList{"plain.txt"});
}

TEST_F(SaveTest, SymlinkStaysAndItsTargetIsReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString target = path("real/book.xml");
    prepare(target);
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0640), 0);
    // The link text is relative and resolves from the folder that holds the link.
    ASSERT_TRUE(QFile::link("real/book.xml", path("link.xml")));

    EXPECT_EQ(save(path("link.xml")), "saved unmodified");
    EXPECT_TRUE(QFileInfo(path("link.xml")).isSymLink());
    EXPECT_EQ(QFileInfo(path("link.xml")).symLinkTarget(), target);
    EXPECT_EQ(read_bytes(target), read_bytes(data_path("book.xml")));
    EXPECT_EQ(mode_of(target), 0640u);
    // The document keeps the name it was given, the link's, although the bytes went to the real
    // file.
    EXPECT_EQ(doc.GetPathName(), path("link.xml"));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xml"});
}

TEST_F(SaveTest, NewFileGetsTheUsualPermissions) {
    // The mask belongs to the whole process. It is fixed so that the result is known, 0666 without
    // 022 being 0644, and put back before the next check.
    const mode_t previous = umask(022);
    doc.m_contacts = sample_book();
    EXPECT_EQ(save(path("new.xml")), "saved unmodified");
    umask(previous);
    EXPECT_EQ(mode_of(path("new.xml")), 0644u);
}

// lstat describes a link itself, where mode_of() follows it. The word struct is needed because the
// function stat hides the type of the same name.
struct stat status_of(const QByteArray& file) {
    struct stat info {};
    EXPECT_EQ(lstat(file.constData(), &info), 0) << file.toStdString();
    return info;
}

// The names in a folder, as the system stores them.
std::vector<QByteArray> names_in(const QString& folder) {
    // Reads the folder without QDir, so names that are not valid UTF-8 arrive as raw bytes.
    // readdir gives no fixed order, hence the sort. A folder that cannot be opened gives an empty
    // list.
    std::vector<QByteArray> names;
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr) return names;
    while (const dirent* entry = readdir(listing))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.emplace_back(entry->d_name);
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SaveTest, RootKeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to give the file to another user";
    const QString target = path("book.xml");
    prepare(target);
    const QByteArray file = QFile::encodeName(target);
    ASSERT_EQ(chown(file.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(file.constData(), 02640), 0);  // set-group-id survives the change of owner

    EXPECT_EQ(save(target), "saved unmodified");
    const struct stat info = status_of(file);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    // The mask is 07777 because mode_of() with its 0777 would drop the set-group-id bit checked
    // here.
    EXPECT_EQ(info.st_mode & 07777, 02640u);
    EXPECT_EQ(read_bytes(target), read_bytes(data_path("book.xml")));
}

TEST_F(SaveTest, HardLinkedBookIsRefusedAndBothNamesKeepTheirText) {
    const QString target = path("book.xml");
    prepare(target);
    ASSERT_EQ(link(QFile::encodeName(target).constData(), QFile::encodeName(path("other-name.xml")).constData()), 0);

    EXPECT_EQ(save(target), "failed modified\nCannot save " + target.toStdString() +
                                ": it has 2 hard links, and saving would split them into separate files. Save it "
                                "under another name with Save As, or remove its other links first.");
    EXPECT_EQ(read_bytes(target), old_text);
    // Still two links: the name was not moved to a new file, which would have left the old text
    // under the other name.
    EXPECT_EQ(status_of(QFile::encodeName(target)).st_nlink, 2u);
    EXPECT_EQ(files(), (QStringList{"book.xml", "other-name.xml"}));
}

TEST_F(SaveTest, PipesAndDevicesAreNeverReplaced) {
    doc.m_contacts = sample_book();
    doc.SetModifiedFlag();
    // Opening a pipe for writing normally blocks until a reader comes, so a save that did not look
    // at the file type first could hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    std::vector<std::pair<const char*, std::string>> nodes = {{"fifo", "it is a pipe (FIFO), not a regular file"}};
    // A null device of its own, so that a fault here cannot break the system's.
    const bool device = mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (device) nodes.emplace_back("null", "it is a device, not a regular file");
    ASSERT_TRUE(QFile::link("fifo", path("link-to-fifo")));
    nodes.emplace_back("link-to-fifo", "it is a pipe (FIFO), not a regular file");
    for (const auto& [name, reason] : nodes) {
        SCOPED_TRACE(name);
        messages.clear();
        EXPECT_EQ(save(path(name)), "failed modified\nCannot save " + path(name).toStdString() + ": " + reason);
    }
    EXPECT_TRUE(S_ISFIFO(status_of(QFile::encodeName(path("fifo"))).st_mode));
    // files() lists pipes and devices too because it asks for QDir::System. Two nodes are
    // expected, or three where the device could be made.
    EXPECT_EQ(files().size(), nodes.size());  // no lock or temporary file beside them
    if (!device) GTEST_SKIP() << "pipes tested; a device node needs root to be made";
    EXPECT_TRUE(S_ISCHR(status_of(QFile::encodeName(path("null"))).st_mode));
}

TEST_F(SaveTest, LeftoversOfAKilledSaveAreRemovedByTheNextSave) {
    const QString target = path("book.xml");
    prepare(target);
    write_bytes(path(".book.xml.orv-save-k1ll3d"), "half a book");
    write_bytes(path(".other.xml.orv-save-k1ll3d"), "another book's");
    write_bytes(path(".book.xml.orv-save-mine.txt"), "not ours");
    // Named as this version names them, for another book's lock.
    write_bytes(path(".orv-save-0123456789abcdef-k1ll3d00"), "another book's");

    EXPECT_EQ(save(target), "saved unmodified");
    // Only the first leftover goes. The "mine.txt" file shares its prefix, so the prefix alone
    // must not decide.
    EXPECT_EQ(files(), (QStringList{".book.xml.orv-save-mine.txt", ".orv-save-0123456789abcdef-k1ll3d00",
                                    ".other.xml.orv-save-k1ll3d", "book.xml"}));
}

TEST_F(SaveTest, NameThatIsNotUtf8IsSavedAndOpenedUnderItsOwnBytes) {
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.xml";
    const QString target = PathFromBytes(latin1);
    doc.m_contacts = sample_book();
    EXPECT_EQ(save(target), "saved unmodified");
    EXPECT_EQ(doc.GetPathName(), target);
    EXPECT_EQ(doc.GetTitle(), QString::fromUtf8("caf\xc3\xa9.xml"));
    // One name with the single byte E9. A path encoded as UTF-8 on the way would have made a file
    // with C3 A9 instead.
    EXPECT_EQ(names_in(dir.path()), std::vector<QByteArray>{"caf\xe9.xml"});

    CAppDoc again(capture());
    ASSERT_TRUE(again.DoOpen(target));
    EXPECT_EQ(again.m_contacts, sample_book());
    AddContact(again, "Eve", "Stone", "");
    ASSERT_TRUE(again.DoSave(again.GetPathName()));
    EXPECT_EQ(names_in(dir.path()), std::vector<QByteArray>{"caf\xe9.xml"});
    EXPECT_TRUE(messages.empty());

    // No file has this name. The message shows the byte E8 as readable UTF-8, C3 A8, although the
    // path keeps the raw byte.
    EXPECT_FALSE(again.DoOpen(PathFromBytes(QFile::encodeName(dir.path()) + "/caf\xe8.xml")));
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot open " + dir.path().toStdString() + "/caf\xc3\xa8.xml"});
}

}  // namespace
}  // namespace orv::test
