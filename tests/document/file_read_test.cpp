// SPDX-License-Identifier: MIT
// Whole files as the book file is read: one of tens of megabytes in parts on
// several threads, anything else from its start to its end. Either way the
// bytes and the identity are those of the ordinary read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <string>

#include "app/files/file_read.h"

using namespace orv::files;

namespace orv::test {

namespace {

constexpr std::size_t MiB = std::size_t{1} << 20;

// Bytes that differ from place to place, so that a part read into the wrong
// place shows.
orv::Bytes numbered(std::size_t size) {
    orv::Bytes bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i ^ (i >> 8) ^ (i >> 16)) & 0xff);
    return bytes;
}

TEST(FileReadTest, EverySizeGivesTheBytesAndTheIdentityOfTheOrdinaryRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const std::size_t size : {std::size_t{0}, std::size_t{1000}, 32 * MiB - 1, 32 * MiB, 48 * MiB + 7}) {
        SCOPED_TRACE(size);
        const QString path = dir.filePath(QStringLiteral("book-%1.xml").arg(size));
        const orv::Bytes expected = numbered(size);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(expected.data(), qint64(size)), qint64(size));
        }
        FileBytes parts;
        orv::Bytes whole;
        FileIdentity of_parts, of_whole;
        ASSERT_TRUE(ReadWholeFile(path, parts, &of_parts));
        ASSERT_TRUE(ReadWholeFile(path, whole, &of_whole));
        EXPECT_TRUE(whole == expected);
        EXPECT_TRUE(parts.View() == expected);
        EXPECT_TRUE(of_parts.known);
        EXPECT_EQ(of_parts.size, qint64(size));
        EXPECT_EQ(of_parts.hash, of_whole.hash);
        EXPECT_EQ(of_parts.inode, of_whole.inode);
        EXPECT_EQ(of_parts.modified_ns, of_whole.modified_ns);
        EXPECT_EQ(of_parts.file, of_whole.file);
        QFile::remove(path);
    }
}

TEST(FileReadTest, AFolderOrAMissingFileIsNotRead) {
    QTemporaryDir dir;
    FileBytes bytes;
    EXPECT_FALSE(ReadWholeFile(dir.path(), bytes));
    EXPECT_FALSE(ReadWholeFile(dir.filePath(QStringLiteral("missing.xml")), bytes));
    EXPECT_TRUE(bytes.View().empty());
}

}  // namespace
}  // namespace orv::test
