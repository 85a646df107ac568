// SPDX-License-Identifier: MIT
// orv in a folder that everybody may write to (sticky, like /tmp), where
// another user plants lock files and symlinks: a writer never hangs on them,
// never takes them for its own, and never writes where a link of theirs
// points.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

constexpr uid_t other_user = 65534;  // nobody

class PlantedTest : public testing::Test, public Folder {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "files of another user can only be planted by root (the test changes to uid 65534)";
        // Others may pass through the test's folder into the shared one, not
        // into "private", which holds what a planted link points to.
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
        ASSERT_EQ(chmod(name("shared").constData(), 01777), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir("private"));
        ASSERT_EQ(chmod(name("private").constData(), 0700), 0);
        write_bytes(path("shared/book.xml"), read_bytes(data_path("book.xml")));
    }

    QByteArray name(const char* relative) const { return QFile::encodeName(path(relative)); }

    // Runs `plant` in a child process that is the other user.
    void as_other_user(const std::function<bool()>& plant) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool ok = setgroups(0, nullptr) == 0 && setgid(other_user) == 0 && setuid(other_user) == 0 && plant();
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user could not plant the file";
    }

    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        return run_orv(path("shared"), call);
    }
};

TEST_F(PlantedTest, LockFilesOfAnotherUserFailTheWriterWithinTheWaitAndNameTheFile) {
    const QByteArray lock = name("shared/book.xml.lock");
    const QByteArray removal = name("shared/book.xml.lock.rmlock");
    const std::string shown = path("shared/book.xml.lock").toStdString();
    const std::string not_ours = ", not a lock of this program; remove it if no program is saving book.xml\n";
    struct Case {
        const char* what;
        std::function<bool()> plant;
        std::string message;
    };
    const Case cases[] = {
        {"a pipe", [&] { return mkfifo(lock.constData(), 0666) == 0; },
         "Cannot save book.xml: the lock file " + shown + " is a pipe (FIFO)" + not_ours},
        {"a link to a device", [&] { return symlink("/dev/zero", lock.constData()) == 0; },
         "Cannot save book.xml: the lock file " + shown + " is a symbolic link" + not_ours},
        {"a lock file of that user beside a pipe where a removal's lock goes",
         [&] {
             const int fd = open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
             return fd >= 0 && write(fd, "1\n", 2) == 2 && close(fd) == 0 && mkfifo(removal.constData(), 0666) == 0;
         },
         "Cannot save book.xml: the lock file " + shown +
             " belongs to another user (uid 65534), and only a lock of your own is taken over\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        as_other_user(test.plant);
        QElapsedTimer timer;
        timer.start();
        const Result result = orv({"add-contact", "book.xml", "Eve", "Stone", ""});
        EXPECT_EQ(result.exit, 1);
        EXPECT_EQ(result.err, test.message);
        EXPECT_LT(timer.elapsed(), 15000);  // the wait is 5 s; a hang would be for ever
        EXPECT_EQ(read_bytes(path("shared/book.xml")), read_bytes(data_path("book.xml")));
        unlink(lock.constData());
        unlink(removal.constData());
    }
    // With the planted files gone the writer goes through.
    const Result result = orv({"add-contact", "book.xml", "Eve", "Stone", ""});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "6\n");
}

TEST_F(PlantedTest, ALinkAnotherUserPlantsIsNotFollowedByASave) {
    write_bytes(path("private/secret.txt"), "root's own file\n");
    as_other_user([&] {
        return symlink(name("private/secret.txt").constData(), name("shared/out.vcf").constData()) == 0 &&
               symlink(name("private/secret.txt").constData(), name("shared/out.xml").constData()) == 0 &&
               symlink(name("private/chosen.ics").constData(), name("shared/cal.ics").constData()) == 0;
    });
    const std::string refused =
        ": it is a symbolic link that another user made in a shared folder, and a save does "
        "not follow such a link\n";
    struct Case {
        QStringList call;
        std::string message;
    };
    const Case cases[] = {
        {{"export", "book.xml", "out.vcf"}, "Cannot save out.vcf" + refused},
        {{"resave", "book.xml", "out.xml"}, "Cannot save out.xml" + refused},
        {{"export", "book.xml", "cal.ics"}, "Cannot save cal.ics" + refused},  // a target that does not exist yet
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.call.join(' ').toStdString());
        const Result result = orv(test.call);
        EXPECT_EQ(result.exit, 1);
        EXPECT_EQ(result.err, test.message);
    }
    EXPECT_EQ(read_bytes(path("private/secret.txt")), "root's own file\n");
    EXPECT_FALSE(QFile::exists(path("private/chosen.ics")));
    for (const char* link : {"shared/out.vcf", "shared/out.xml", "shared/cal.ics"})
        EXPECT_TRUE(QFileInfo(path(link)).isSymLink()) << link;

    // A link of one's own in the same folder is followed, and stays.
    ASSERT_EQ(symlink(name("private/mine.vcf").constData(), name("shared/mine.vcf").constData()), 0);
    const Result result = orv({"export", "book.xml", "mine.vcf"});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(read_bytes(path("private/mine.vcf")).rfind("BEGIN:VCARD\r\n", 0), 0u);
    EXPECT_TRUE(QFileInfo(path("shared/mine.vcf")).isSymLink());
}

}  // namespace
}  // namespace orv::test
