// SPDX-License-Identifier: MIT
#pragma once
// Runs orv as a user or a script runs it: a real process in a temporary
// folder, under a chosen locale. Its messages stay English (LANGUAGE=en)
// unless a test asks for the user's language: the tests that pin them run
// under de_DE.UTF-8 for German dates and numbers.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "tests/support/print_qt.h"

namespace orv::test {

struct Result {
    int exit = -1;  // -1 when orv did not end by itself (a signal)
    std::string out;
    std::string err;
};

struct Call {
    QStringList arguments;
    std::string input;
    const char* locale = "C.UTF-8";     // LC_ALL; null: unset, LC_MESSAGES too
    const char* language = "en";        // LANGUAGE; null: unset, messages in the locale's language
    const char* lang = nullptr;         // LANG, when given
    QString output_file;                // standard output goes there instead (/dev/full)
    std::function<void()> before_exec;  // in the child, after fork (limits)
};

inline void prepare(QProcess& process, const QString& folder, const Call& call) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LANGUAGE");
    if (call.language != nullptr) environment.insert("LANGUAGE", QString::fromLatin1(call.language));
    if (call.locale != nullptr) {
        environment.insert("LC_ALL", QString::fromLatin1(call.locale));
    } else {
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
    }
    if (call.lang != nullptr) environment.insert("LANG", QString::fromLatin1(call.lang));
    environment.insert("ORV", QStringLiteral(ORV_BINARY));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    if (!call.output_file.isEmpty()) process.setStandardOutputFile(call.output_file);
    if (call.before_exec) process.setChildProcessModifier(call.before_exec);
}

inline Result finish(QProcess& process, const QStringList& arguments) {
    Result result;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "orv did not finish: " << arguments.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
    }
    result.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

inline Result run_orv(const QString& folder, const Call& call) {
    QProcess process;
    prepare(process, folder, call);
    process.start(QStringLiteral(ORV_BINARY), call.arguments);
    process.write(call.input.data(), static_cast<qint64>(call.input.size()));
    process.closeWriteChannel();
    return finish(process, call.arguments);
}

// For arguments that are not UTF-8, which a QStringList cannot carry: the
// script runs in sh, with orv as "$ORV" and printf spelling the bytes.
inline Result run_script(const QString& folder, const char* script, const char* locale = "C.UTF-8") {
    Call call;
    call.locale = locale;
    call.arguments = {QStringLiteral("-c"), QString::fromUtf8(script)};
    QProcess process;
    prepare(process, folder, call);
    process.start(QStringLiteral("/bin/sh"), call.arguments);
    process.closeWriteChannel();
    return finish(process, call.arguments);
}

inline std::string read_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<cannot read " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

inline void write_bytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

inline QString data_path(const char* name) { return QStringLiteral(ORV_TEST_DATA_DIR "/") + QLatin1String(name); }

// The rows of tests/data/book.xml.
// What every wrong call says after its one line.
inline const std::string try_help = "Try 'orv --help' (or 'orv help COMMAND').\n";

inline const char* const book_rows =
    "Contact\tAnn.Lee\t\t\n"
    "\tAddress\t12\tHigh Road\tOxford\n"
    "\tAddress\tFlat 3\tMill Lane\tCambridge\n"
    "\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\t\n"
    "Contact\tBob.O'Neil\t\t\n"
    "\tAddress\t7\tRue Verte\tLyon\n"
    "\tMeeting\t14:15 Tuesday, March 05, 2024\tBudget review\t\n"
    "\tGig\t20:00 Thursday, November 30, 2023\tJazz at the Blue Note\t\n";

// A temporary folder with copies of the sample files.
class Folder {
public:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QString copy_of(const char* name, const char* as = nullptr) {
        const QString copy = path(as != nullptr ? as : name);
        EXPECT_TRUE(QFile::copy(data_path(name), copy));
        EXPECT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        return copy;
    }

    // Every name in the folder, hidden ones too.
    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

}  // namespace orv::test
