// SPDX-License-Identifier: MIT
// Writing many files of one folder: new files, unnamed or through named
// temporary files, get exactly their texts and the mode of a new file, a
// name another program took meanwhile is never replaced, and a file that
// cannot be written stops the others after it with nothing left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/files/file_path.h"
#include "app/storage/batch_writer.h"
#include "tests/document/support.h"

namespace orv::test {
namespace {

using orv::storage::BatchWriter;

// Enough files for several batches, the largest included.
constexpr int many = 5000;

struct Way {
    const char* name;
    BatchWriter::NewFiles way;
};

const Way ways[] = {{"unnamed", BatchWriter::NewFiles::Unnamed}, {"named", BatchWriter::NewFiles::Named}};

class BatchWriterTest : public testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/cards");
        ASSERT_TRUE(QDir().mkdir(folder));
    }

    QByteArray bytes(const QString& path) const { return QFile::encodeName(path); }
    QString path(const std::string& name) const { return folder + '/' + QString::fromStdString(name); }

    // New items named card-N.vcf with a text of their own.
    void plan(int count) {
        names.clear();
        texts.clear();
        for (int i = 0; i < count; ++i) {
            names.push_back("card-" + QByteArray::number(i) + ".vcf");
            texts.push_back("BEGIN:VCARD\r\nUID:" + std::to_string(i) + "\r\n" +
                            std::string(std::size_t(i % 700), 'x') + "\r\nEND:VCARD\r\n");
        }
    }

    // Writes the planned items; `done` receives each one's index as it is in place.
    bool write(const std::function<void(std::size_t)>& done, QString& message) {
        items.clear();
        for (std::size_t i = 0; i < names.size(); ++i) items.push_back({&names[i], true, texts[i], {}});
        BatchWriter writer(bytes(folder), folder, ".orv-ids");
        writer.SetNewFiles(GetParam().way);
        return writer.Write(
            items, [&](BatchWriter::Item& item) { done(std::size_t(&item - items.data())); }, message);
    }

    std::string read(const QString& file) const {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return "<cannot read " + file.toStdString() + ">";
        return in.readAll().toStdString();
    }

    // Every entry of the folder.
    QStringList entries() const {
        QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        names.sort();
        return names;
    }

    QTemporaryDir dir;
    QString folder;
    std::vector<QByteArray> names;
    std::vector<std::string> texts;
    std::vector<BatchWriter::Item> items;
};

TEST_P(BatchWriterTest, NewFilesHoldTheirTextsWithTheModeOfANewFileAndNothingElseIsLeft) {
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkdir(folder));
        plan(many);
        std::vector<std::size_t> order;
        QString message;
        const mode_t old_mask = umask(mask);
        const bool written = write([&](std::size_t i) { order.push_back(i); }, message);
        umask(old_mask);
        ASSERT_TRUE(written) << message.toStdString();
        // Every item in place, in the items' order.
        ASSERT_EQ(order.size(), std::size_t(many));
        for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], i);
        EXPECT_EQ(entries().size(), many);  // no temporary file
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i].toStdString());
            EXPECT_EQ(names[i], "card-" + QByteArray::number(qulonglong(i)) + ".vcf");
            const QString file = path(names[i].toStdString());
            ASSERT_EQ(read(file), texts[i]);
            struct stat info {};
            ASSERT_EQ(lstat(bytes(file).constData(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
            EXPECT_EQ(info.st_nlink, 1u);
            // What the writer says it wrote is the file on the disk.
            EXPECT_TRUE(files::SameStatus(items[i].written, info));
            EXPECT_EQ(items[i].written.file, bytes(file));
        }
    }
}

TEST_P(BatchWriterTest, ANameTakenMeanwhileIsNeverReplacedNorFollowed) {
    plan(300);
    // While item 100 takes its name, another program makes a file of the
    // next one's name, and a link of the one after to a file outside.
    const QString outside = dir.path() + QStringLiteral("/outside");
    QString message;
    qsizetype temporary = -1;
    const bool written = write(
        [&](std::size_t i) {
            if (i != 100) return;
            // The later items of the batch are not named yet: through
            // temporary names, or without any.
            temporary = entries().filter(QStringLiteral(".orv-save-")).size();
            QFile taken(path("card-101.vcf"));
            ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
            taken.write("another program's");
            taken.close();
            ASSERT_EQ(symlink(bytes(outside).constData(), bytes(path("card-102.vcf")).constData()), 0);
        },
        message);
    ASSERT_TRUE(written) << message.toStdString();
    if (GetParam().way == BatchWriter::NewFiles::Unnamed)
        EXPECT_EQ(temporary, 0);
    else
        EXPECT_GT(temporary, 0);
    EXPECT_EQ(read(path("card-101.vcf")), "another program's");
    EXPECT_FALSE(QFile::exists(outside));  // the link was not written through
    struct stat info {};
    ASSERT_EQ(lstat(bytes(path("card-102.vcf")).constData(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(names[101], "card-101-2.vcf");
    EXPECT_EQ(names[102], "card-102-2.vcf");
    for (const int i : {100, 101, 102, 103})
        EXPECT_EQ(read(path(names[std::size_t(i)].toStdString())), texts[std::size_t(i)]) << i;
    EXPECT_EQ(entries().size(), 302);
}

TEST_P(BatchWriterTest, AFileThatCannotBeWrittenStopsTheOnesAfterItAndLeavesNoTemporaryFile) {
    plan(300);
    // A name the file system refuses, in the second batch.
    names[150] = QByteArray(300, 'n') + ".vcf";
    std::size_t done = 0;
    QString message;
    EXPECT_FALSE(write([&](std::size_t) { ++done; }, message));
    EXPECT_NE(message.indexOf(QStringLiteral("File name too long")), -1) << message.toStdString();
    EXPECT_EQ(done, 150u);
    QStringList expected;
    for (int i = 0; i < 150; ++i) expected << QStringLiteral("card-%1.vcf").arg(i);
    expected.sort();
    EXPECT_EQ(entries(), expected);
}

TEST_P(BatchWriterTest, AProcessWithoutPrivilegesWritesNewFilesToo) {
    plan(300);
    ASSERT_EQ(chmod(bytes(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(bytes(folder).constData(), 0777), 0);
    // Root may name an unnamed file by its descriptor; another user may
    // need another way.
    const std::string report = in_child([&] {
        if (geteuid() == 0 && setuid(65534) != 0) return std::string("cannot drop root privileges");
        QString message;
        std::size_t done = 0;
        const bool written = write([&](std::size_t) { ++done; }, message);
        return (written ? "written " : "failed ") + std::to_string(done) + " " + message.toStdString();
    });
    EXPECT_EQ(report, "written 300 ");
    EXPECT_EQ(entries().size(), 300);
    for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(read(path(names[i].toStdString())), texts[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Ways, BatchWriterTest, testing::ValuesIn(ways),
                         [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
