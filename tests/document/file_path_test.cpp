// SPDX-License-Identifier: MIT
// File names as bytes: every name survives the QString, and what a name
// refers to is learnt without blocking.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "app/files/file_path.h"

using namespace orv::files;

namespace orv::test {

namespace {

TEST(FilePathTest, EveryByteOfANameSurvivesTheQString) {
    const QByteArray names[] = {
        "plain.xml",
        "caf\xc3\xa9.xml",                    // UTF-8
        "caf\xe9.xml",                        // Latin-1
        "\xff\xfe\x80\xc0\xaf",               // never UTF-8; an overlong '/'
        "\xed\xa0\x80\xed\xb3\xa9",           // surrogates spelt in UTF-8
        "\xf0\x9f\x8e\x82 \xf4\x90\x80\x80",  // U+1F382, and one above U+10FFFF
        "cut \xe2\x82",                       // a sequence cut short
        "esc\x1b[1m",
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(PathToBytes(PathFromBytes(name)), name);
    }
    EXPECT_EQ(PathFromBytes("caf\xc3\xa9.xml"), QString::fromUtf8("caf\xc3\xa9.xml"));
    EXPECT_EQ(PathFromBytes("caf\xe9.xml"), QStringLiteral("caf\xdce9.xml"));
    // A lone surrogate that names no byte cannot reach the file system as it is.
    EXPECT_EQ(PathToBytes(QStringLiteral("a\xd800")), QByteArray("a\xef\xbf\xbd"));
}

TEST(FilePathTest, MessagesShowANameAsTheViewShowsText) {
    EXPECT_EQ(DisplayPath(PathFromBytes("/home/ann/caf\xe9.xml")), QString::fromUtf8("/home/ann/caf\xc3\xa9.xml"));
    EXPECT_EQ(DisplayPath(PathFromBytes("/tmp/\x1b[2J.xml")), QStringLiteral("/tmp/\\x1b[2J.xml"));
}

TEST(FilePathTest, AbsolutePathKeepsTheBytesOfTheName) {
    const QString latin1 = PathFromBytes("caf\xe9.xml");
    EXPECT_EQ(AbsolutePath(latin1), QDir::currentPath() + QLatin1Char('/') + latin1);
    EXPECT_EQ(AbsolutePath(QStringLiteral("/a/./b/../") + latin1), QStringLiteral("/a/") + latin1);
    EXPECT_EQ(AbsolutePath(QString()), QString());
}

TEST(FilePathTest, KindOfFileFollowsSymlinksAndNeverOpens) {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_EQ(mkfifo(root + "/fifo", 0600), 0);  // no writer: opening it would block
    ASSERT_EQ(symlink("fifo", root + "/link-to-fifo"), 0);
    ASSERT_EQ(symlink("missing", root + "/dangling"), 0);
    QFile file(dir.filePath("plain.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const struct {
        QByteArray path;
        FileKind kind;
    } cases[] = {
        {root + "/fifo", FileKind::Pipe},
        {root + "/link-to-fifo", FileKind::Pipe},
        {root + "/dangling", FileKind::Missing},
        {root + "/missing/deeper", FileKind::Missing},
        {root + "/fifo/deeper", FileKind::Missing},
        {root, FileKind::Folder},
        {QFile::encodeName(file.fileName()), FileKind::Regular},
        {"/dev/zero", FileKind::Device},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path.toStdString());
        EXPECT_EQ(KindOfFile(PathFromBytes(test.path)), test.kind);
    }
}

TEST(FilePathTest, FollowSymlinksEndsAtTheFileASaveReplaces) {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_EQ(mkdir(root + "/real", 0700), 0);
    ASSERT_EQ(symlink("real/book.xml", root + "/relative"), 0);
    ASSERT_EQ(symlink(root + "/relative", root + "/absolute"), 0);
    ASSERT_EQ(symlink("loop", root + "/loop"), 0);
    EXPECT_EQ(FollowSymlinks(PathFromBytes(root + "/absolute")), root + "/real/book.xml");  // missing target
    EXPECT_EQ(FollowSymlinks(PathFromBytes(root + "/real")), root + "/real");
    EXPECT_EQ(FollowSymlinks(PathFromBytes(root + "/loop")), root + "/loop");  // gives up, as the system does
}

// A writer that holds the book's lock replaces the file by a rename while
// another one, not yet holding it, looks for the file to lock.
TEST(FilePathTest, AFileReplacedMeanwhileIsFoundAgain) {
    QTemporaryDir dir;
    const QByteArray book = QFile::encodeName(dir.path()) + "/book.xml";
    const QByteArray next = book + ".new";
    ASSERT_EQ(close(open(book.constData(), O_CREAT | O_WRONLY, 0600)), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done) {
            const int fd = open(next.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
            if (fd >= 0) close(fd);
            std::rename(next.constData(), book.constData());
        }
    });
    int lost = 0;  // walks that did not end at the book
    for (int i = 0; i < 20000; ++i) {
        const WritePlace place = FollowSymlinksToWrite(PathFromBytes(book));
        if (place.error != 0 || place.file != book) ++lost;
    }
    done = true;
    writer.join();
    EXPECT_EQ(lost, 0);
}

}  // namespace

}  // namespace orv::test
