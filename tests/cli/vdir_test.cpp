// SPDX-License-Identifier: MIT
// orv on books kept as vdir folders: writing a book as one, every command on
// a folder, writers taking turns on it, saves killed at any moment, and the
// messages of `orv sync` when vdirsyncer cannot run.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <dirent.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

class VdirTest : public testing::Test, public Folder {
protected:
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        return run_orv(dir.path(), call);
    }
    // The .vcf files of a folder.
    QStringList cards(const char* folder) const {
        return QDir(path(folder)).entryList({QStringLiteral("*.vcf")}, QDir::Files | QDir::Hidden);
    }
};

TEST_F(VdirTest, ABookWrittenAsAVdirShowsTheSameRowsAndTakesEveryCommand) {
    copy_of("book.xml");
    Result result = orv({"init-vdir", "book", "book.xml"});
    ASSERT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(cards("book").size(), 2);
    EXPECT_TRUE(QFile::exists(path("book/.orv-ids")));
    EXPECT_EQ(orv({"show", "book"}).out, book_rows);
    EXPECT_EQ(orv({"check", "book"}).out, "2\n");

    // The ids of the book stay: 2 and 5, and a new contact is 6.
    result = orv({"add-contact", "book", "Eve", "Stone", "eve@example.org"});
    ASSERT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "6\n");
    EXPECT_EQ(cards("book").size(), 3);
    result = orv({"add-event", "book", "6", "Meeting", "2025-01-20", "0900", "15", "Kick-off"});
    ASSERT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "\tMeeting\t09:15 Monday, January 20, 2025\tKick-off\t\n");
    const std::string rows = book_rows + std::string("Contact\tEve.Stone\teve@example.org\t\n") + result.out;
    EXPECT_EQ(orv({"show", "book"}).out, rows);

    // Out as an XML book, and back over the folder.
    ASSERT_EQ(orv({"resave", "book", "copy.xml"}).exit, 0);
    EXPECT_EQ(orv({"show", "copy.xml"}).out, rows);
    result = orv({"export", "--vdir", "book.xml", "book"});
    ASSERT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(orv({"show", "book"}).out, book_rows);
    EXPECT_EQ(cards("book").size(), 2);
    ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
    ASSERT_EQ(orv({"resave", "copy.xml", "other"}).exit, 0);  // into a folder: a vdir
    EXPECT_EQ(orv({"show", "other"}).out, rows);
}

TEST_F(VdirTest, WritingAVdirFailsWithItsReasonAndLeavesNothingBehind) {
    copy_of("book.xml");
    write_bytes(path("file"), "a file");
    ASSERT_EQ(orv({"init-vdir", "book", "book.xml"}).exit, 0);
    struct Case {
        QStringList arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"init-vdir", "book", "book.xml"},
         "book already holds contacts (2 .vcf files). orv export --vdir BOOK book writes a book over them.\n"},
        {{"init-vdir", "missing/book", "book.xml"}, "Cannot make the folder missing/book: No such file or directory\n"},
        {{"init-vdir", "file", "book.xml"}, "Cannot write a vdir into file: it is not a folder\n"},
        {{"export", "--vdir", "missing.xml", "new"}, "Cannot open missing.xml\n"},
        {{"sync", "book.xml"},
         "Cannot synchronise book.xml: it is not a folder. orv sync takes the folder of a vdir book, one .vcf file "
         "per contact.\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        const Result result = orv(test.arguments);
        EXPECT_EQ(result.exit, 1);
        EXPECT_EQ(result.err, test.message);
        EXPECT_EQ(result.out, "");
    }
    const Result usage = orv({"export", "--vdir", "book.xml", "out", "x"});
    EXPECT_EQ(usage.exit, 2);
    EXPECT_EQ(usage.err.rfind("orv: export takes BOOK and OUT, not 3 names\n", 0), 0u) << usage.err;
    // The folder made for the failed export is gone again; the others stay as they were.
    EXPECT_EQ(names(), (QStringList{"book", "book.xml", "file"}));
    EXPECT_EQ(orv({"show", "book"}).out, book_rows);
}

TEST_F(VdirTest, WritersOfOneFolderTakeTurns) {
    copy_of("book.xml");
    ASSERT_EQ(orv({"init-vdir", "book", "book.xml"}).exit, 0);
    constexpr int writers = 12;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < writers; ++i) {
        auto process = std::make_unique<QProcess>();
        prepare(*process, dir.path(), Call());
        process->start(QStringLiteral(ORV_BINARY),
                       {"add-contact", "book", "W" + QString::number(i), "Riter", QString()});
        processes.push_back(std::move(process));
    }
    std::set<std::string> ids;
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        ids.insert(process->readAllStandardOutput().toStdString());
    }
    EXPECT_EQ(ids.size(), std::size_t(writers));  // every id distinct
    EXPECT_EQ(orv({"check", "book"}).out, std::to_string(writers + 2) + "\n");
    EXPECT_EQ(cards("book").size(), writers + 2);
}

// Where the kill test writes: a file system in memory when there is one. A
// kill stops the process, not the machine, so what it tests (each card
// replaced in one step) is the same there, and 10,000 flushes a round to a
// disk shared with other work would take most of a minute.
QString fast_folder(const QString& fallback) {
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : fallback;
}

// The whole file, read plainly: the kill test reads 10,000 cards a round.
std::string read_plainly(const QString& file) {
    std::string text;
    std::FILE* stream = std::fopen(QFile::encodeName(file).constData(), "rb");
    if (stream == nullptr) return "<cannot read " + file.toStdString() + ">";
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) text.append(buffer, got);
    std::fclose(stream);
    return text;
}

void write_plainly(const QString& file, const std::string& text) {
    std::FILE* stream = std::fopen(QFile::encodeName(file).constData(), "wb");
    ASSERT_NE(stream, nullptr) << file.toStdString();
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), stream), text.size());
    ASSERT_EQ(std::fclose(stream), 0);
}

// The cards of a folder by file name, without the id suggestion that only a
// card's first file holds.
std::map<QString, std::string> card_texts(const QString& folder) {
    std::map<QString, std::string> texts;
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr) return texts;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".vcf") != 0) continue;
        std::string text = read_plainly(folder + '/' + QString::fromStdString(name));
        const std::size_t hint = text.find("\r\nX-ORV-ID:");
        if (hint != std::string::npos) text.erase(hint, text.find("\r\n", hint + 2) - hint);
        texts[QString::fromStdString(name)] = std::move(text);
    }
    closedir(listing);
    return texts;
}

// Whether a save is writing into the folder: a temporary file is there.
bool writing(const QString& folder) {
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(listing))
        if (std::strstr(entry->d_name, ".orv-save-") != nullptr) found = true;
    closedir(listing);
    return found;
}

// 10,000 cards; 2,500 in the sanitizer build, whose unoptimised orv takes
// over a second a round to read the book and the folder before it writes
// (each card is written on its own, so the kills fall in proportion).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kill_test_contacts = 2500;
#else
constexpr int kill_test_contacts = 10000;
#endif

// Whether a folder holds a card file yet.
bool any_card(const QString& folder) {
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    if (listing == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(listing))
        if (std::strstr(entry->d_name, ".vcf") != nullptr) found = true;
    closedir(listing);
    return found;
}

TEST_F(VdirTest, KilledSavesOfTenThousandCardsLeaveEachCardWholeAndTheNextSaveCompletes) {
    QTemporaryDir fast(fast_folder(dir.path()) + QStringLiteral("/orv-vdir-XXXXXX"));
    ASSERT_TRUE(fast.isValid());
    const QString work = fast.path();
    constexpr int contacts = kill_test_contacts;
    // Two versions of one book: the same UIDs, every card different.
    for (const char* version : {"old", "new"}) {
        const QString source = work + '/' + version + "-cards";
        ASSERT_TRUE(QDir().mkpath(source));
        for (int i = 0; i < contacts; ++i) {
            const std::string uid = "card-" + std::to_string(i);
            write_plainly(source + '/' + QString::fromStdString(uid) + ".vcf",
                          "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + uid + "\r\nFN:First" + std::to_string(i) +
                              " Last\r\nN:Last;First" + std::to_string(i) + ";;;\r\nEMAIL:p" + std::to_string(i) +
                              "@example.org\r\nNOTE:" + version + " note " + std::to_string(i) + "\r\nEND:VCARD\r\n");
        }
        ASSERT_EQ(orv({"resave", source, work + '/' + version + ".xml"}).exit, 0);
    }
    const QString vdir = work + "/book";
    ASSERT_EQ(orv({"export", "--vdir", work + "/new.xml", work + "/expected-new"}).exit, 0);
    ASSERT_EQ(orv({"export", "--vdir", work + "/old.xml", vdir}).exit, 0);
    const std::map<QString, std::string> versions[2] = {card_texts(vdir), card_texts(work + "/expected-new")};
    ASSERT_EQ(versions[0].size(), std::size_t(contacts));
    ASSERT_EQ(versions[1].size(), std::size_t(contacts));

    // A save into the folder, up to the moment it begins to write (its first
    // temporary file; before that it reads the book and the folder, which
    // takes most of its time in the sanitizer build). False when it ended first.
    const auto start_save = [&](QProcess& process, const char* book) {
        prepare(process, dir.path(), Call());
        process.start(QStringLiteral(ORV_BINARY), {"export", "--vdir", work + book, vdir});
        EXPECT_TRUE(process.waitForStarted());
        while (!process.waitForFinished(1))
            if (writing(vdir)) return true;
        return false;
    };
    // How long the writing takes, all 10,000 cards changing.
    QProcess calibration;
    ASSERT_TRUE(start_save(calibration, "/new.xml"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(calibration.waitForFinished(60000));
    ASSERT_EQ(calibration.exitCode(), 0);
    const qint64 write_ms = std::max<qint64>(timer.elapsed(), 20);

    int killed = 0, mixed = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QProcess process;
        // At a random moment of the writing.
        if (start_save(process, round % 2 ? "/new.xml" : "/old.xml"))
            QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(write_ms + write_ms / 4)));
        if (process.state() == QProcess::Running) {
            kill(static_cast<pid_t>(process.processId()), SIGKILL);
            ++killed;
        }
        process.waitForFinished();
        if (process.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
        // Every card is there, complete, in one of its two versions.
        const std::map<QString, std::string> now = card_texts(vdir);
        ASSERT_EQ(now.size(), std::size_t(contacts));
        int news = 0;
        for (const auto& [name, text] : now) {
            const auto old = versions[0].find(name);
            ASSERT_NE(old, versions[0].end()) << name.toStdString();
            if (text == versions[1].at(name)) {
                ++news;
            } else {
                ASSERT_EQ(text, old->second) << name.toStdString();
            }
        }
        if (news != 0 && news != contacts) ++mixed;
    }
    EXPECT_GT(killed, 5);
    EXPECT_GT(mixed, 0);  // some kills fell among the writes

    // The next save is not blocked by what the killed ones left, and completes the change.
    const Result result = orv({"export", "--vdir", work + "/new.xml", vdir});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(card_texts(vdir), versions[1]);
    QStringList left = QDir(vdir).entryList(QDir::Files | QDir::Hidden);
    left.erase(std::remove_if(left.begin(), left.end(), [](const QString& name) { return name.endsWith(".vcf"); }),
               left.end());
    EXPECT_EQ(left, QStringList{".orv-ids"});
    EXPECT_EQ(orv({"check", vdir}).out, std::to_string(contacts) + "\n");
}

TEST_F(VdirTest, KilledWritesOfANewFolderLeaveWholeCardsAndNoTemporaryFile) {
    QTemporaryDir fast(fast_folder(dir.path()) + QStringLiteral("/orv-vdir-XXXXXX"));
    ASSERT_TRUE(fast.isValid());
    const QString work = fast.path();
    constexpr int contacts = kill_test_contacts;
    const QString source = work + "/cards";
    ASSERT_TRUE(QDir().mkpath(source));
    for (int i = 0; i < contacts; ++i) {
        const std::string uid = "card-" + std::to_string(i);
        write_plainly(source + '/' + QString::fromStdString(uid) + ".vcf",
                      "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + uid + "\r\nFN:First" + std::to_string(i) +
                          " Last\r\nN:Last;First" + std::to_string(i) + ";;;\r\nNOTE:note " + std::to_string(i) +
                          "\r\nEND:VCARD\r\n");
    }
    const QString book = work + "/book.xml";
    ASSERT_EQ(orv({"resave", source, book}).exit, 0);
    ASSERT_EQ(orv({"init-vdir", work + "/expected", book}).exit, 0);
    const std::map<QString, std::string> expected = card_texts(work + "/expected");
    ASSERT_EQ(expected.size(), std::size_t(contacts));

    // A new folder, up to the moment its first card is in place. False when
    // the command ended first.
    const auto start_new = [&](QProcess& process, const QString& folder) {
        prepare(process, dir.path(), Call());
        process.start(QStringLiteral(ORV_BINARY), {"init-vdir", folder, book});
        EXPECT_TRUE(process.waitForStarted());
        while (!process.waitForFinished(1))
            if (any_card(folder)) return true;
        return false;
    };
    QProcess calibration;
    ASSERT_TRUE(start_new(calibration, work + "/calibration"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(calibration.waitForFinished(60000));
    ASSERT_EQ(calibration.exitCode(), 0);
    const qint64 write_ms = std::max<qint64>(timer.elapsed(), 20);
    ASSERT_TRUE(QDir(work + "/calibration").removeRecursively());

    int killed = 0, partial = 0;
    QString left_partial;  // a folder a kill left half written
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const QString folder = work + "/book-" + QString::number(round);
        QProcess process;
        if (start_new(process, folder))
            QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(write_ms + write_ms / 4)));
        if (process.state() == QProcess::Running) {
            kill(static_cast<pid_t>(process.processId()), SIGKILL);
            ++killed;
        }
        process.waitForFinished();
        if (process.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
        // Each card there is whole.
        const std::map<QString, std::string> now = card_texts(folder);
        for (const auto& [name, text] : now) {
            const auto card = expected.find(name);
            ASSERT_NE(card, expected.end()) << name.toStdString();
            ASSERT_EQ(text, card->second) << name.toStdString();
        }
        // No temporary file of a card: besides the lock of the killed
        // writer, the only one there may be is the index's, written once
        // every card is in place.
        QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        others.erase(std::remove_if(others.begin(), others.end(),
                                    [](const QString& name) {
                                        return name.endsWith(".vcf") || name == ".orv-ids" ||
                                               name.startsWith(".orv-ids.lock");
                                    }),
                     others.end());
        if (!others.isEmpty()) {
            EXPECT_EQ(others.size(), 1) << others.join(' ').toStdString();
            EXPECT_TRUE(others.front().startsWith(".orv-save-")) << others.front().toStdString();
            EXPECT_EQ(now.size(), std::size_t(contacts));
        }
        if (!now.empty() && now.size() < std::size_t(contacts)) {
            ++partial;
            if (left_partial.isEmpty()) {
                left_partial = folder;
                continue;
            }
        }
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    EXPECT_GT(killed, 5);
    ASSERT_GT(partial, 0);  // some kills fell among the cards

    // Writing the book into the folder a kill left completes it.
    const Result result = orv({"export", "--vdir", book, left_partial});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(card_texts(left_partial), expected);
    EXPECT_EQ(orv({"check", left_partial}).out, std::to_string(contacts) + "\n");
}

TEST_F(VdirTest, SyncSaysWhatIsMissing) {
    copy_of("book.xml");
    ASSERT_EQ(orv({"init-vdir", "book", "book.xml"}).exit, 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("home"));
    // No vdirsyncer on the PATH.
    Result result = run_script(dir.path(), "HOME=\"$PWD/home\" PATH=/nonexistent \"$ORV\" sync book");
    EXPECT_EQ(result.exit, 1);
    EXPECT_NE(result.err.find("apt-get install vdirsyncer"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("[storage "), std::string::npos) << result.err;  // a configuration to start from
    EXPECT_NE(result.err.find(path("book").toStdString()), std::string::npos) << result.err;
    // vdirsyncer, but no configuration.
    result = run_script(dir.path(), "HOME=\"$PWD/home\" XDG_CONFIG_HOME= VDIRSYNCER_CONFIG= \"$ORV\" sync book");
    EXPECT_EQ(result.exit, 1);
    EXPECT_NE(result.err.find("home/.config/vdirsyncer/config"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("type = \"carddav\""), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace orv::test
