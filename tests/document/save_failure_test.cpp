// Saving never damages the file it replaces, and a save that did not reach
// the disk is never reported as done.

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <functional>

#include "tests/document/support.h"

namespace orv::test {
namespace {

constexpr const char* old_text = "old contents\n";

class SaveTest : public DocumentTest {
protected:
    // A modified document holding the sample book, and an older file at `target`.
    void prepare(const QString& target) {
        doc.m_contacts = sample_book();
        doc.SetModifiedFlag();
        write_bytes(target, old_text);
    }

    // What a save reports, as one comparable text.
    std::string save(const QString& target) {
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

// Runs `body` in a forked child, for limits that must not touch the test
// process; gives what it returned, or why it did not return.
std::string in_child(const std::function<std::string()>& body) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(pipe_ends[0]);
        const std::string report = body();
        const ssize_t written = write(pipe_ends[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    close(pipe_ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "\nchild ended with status " + std::to_string(status);
    return report;
}

TEST_F(SaveTest, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    const QString target = path("book.xml");
    prepare(target);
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
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string report = in_child([&] {
        // Permission bits do not stop root.
        if (geteuid() == 0 && setuid(65534) != 0) return std::string("cannot drop root privileges");
        return save(target);
    });
    EXPECT_EQ(report, "failed modified\nCannot save " + target.toStdString() + ": Permission denied");
    EXPECT_EQ(read_bytes(target), old_text);
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xml"});
    ASSERT_EQ(chmod(QFile::encodeName(path("locked")).constData(), 0755), 0);
}

TEST_F(SaveTest, UnwritablePathsFailTheSaveAndKeepTheDocument) {
    write_bytes(path("plain.txt"), old_text);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    doc.SetModifiedFlag();
    for (const char* name : {"plain.txt/book.xml", "folder", "missing/book.xml"}) {
        SCOPED_TRACE(name);
        messages.clear();
        const std::string report = save(path(name));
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
    ASSERT_TRUE(QFile::link("real/book.xml", path("link.xml")));

    EXPECT_EQ(save(path("link.xml")), "saved unmodified");
    EXPECT_TRUE(QFileInfo(path("link.xml")).isSymLink());
    EXPECT_EQ(QFileInfo(path("link.xml")).symLinkTarget(), target);
    EXPECT_EQ(read_bytes(target), read_bytes(data_path("book.xml")));
    EXPECT_EQ(mode_of(target), 0640u);
    EXPECT_EQ(doc.GetPathName(), path("link.xml"));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"book.xml"});
}

TEST_F(SaveTest, NewFileGetsTheUsualPermissions) {
    const mode_t previous = umask(022);
    doc.m_contacts = sample_book();
    EXPECT_EQ(save(path("new.xml")), "saved unmodified");
    umask(previous);
    EXPECT_EQ(mode_of(path("new.xml")), 0644u);
}

}  // namespace
}  // namespace orv::test
