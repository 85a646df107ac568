// SPDX-License-Identifier: MIT
#pragma once
// A document with a recording view and captured message boxes, files in a
// temporary folder, and the sample book of tests/data built in code.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/edit_commands.h"
#include "model/contact_book.h"
#include "model/events.h"
#include "model/registrations.h"
#include "tests/support/print_qt.h"

namespace orv {
// Failure output in words instead of object bytes.
inline void PrintTo(const ContactBook& book, std::ostream* out) {
    for (const doc::ContactRow& row : doc::ContactRows(book)) {
        *out << "\n  " << (row.kind == doc::ContactRow::Contact ? "" : "  ") << row.key << ":";
        for (const Bytes& column : row.columns) *out << " [" << column << "]";
    }
}
}  // namespace orv

namespace orv::test {

using namespace orv::doc;
using namespace orv::files;
using namespace orv::storage;

inline QString data_path(const char* name) { return QStringLiteral(ORV_TEST_DATA_DIR "/") + QLatin1String(name); }

inline orv::Bytes read_bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

inline void write_bytes(const QString& path, const orv::Bytes& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

inline orv::DateTime at(int year, int month, int day, int hour, int minute) {
    orv::DateTime value;
    value.set_date_time(year, month, day, hour, minute, 0);
    return value;
}

template <class Kind>
std::unique_ptr<orv::IEvent> event(orv::DateTime date, const orv::Bytes& details) {
    auto made = std::make_unique<Kind>();
    made->set(date, details);
    return made;
}

// What tests/data/book.xml holds.
inline orv::ContactBook sample_book() {
    orv::ContactBook book;
    orv::Contact& ann = book[2];
    ann.m_first = "Ann";
    ann.m_last = "Lee";
    ann.m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    ann.m_addresses.push_back({"Flat 3", "Mill Lane", "Cambridge", "Cambs", "CB2 1RT", "UK"});
    ann.m_events.push_back(event<orv::Birthday>(at(1990, 4, 12, 8, 30), "Cake & candles"));
    orv::Contact& bob = book[5];
    bob.m_first = "Bob";
    bob.m_last = "O'Neil";
    bob.m_addresses.push_back({"7", "Rue Verte", "Lyon", "", "69001", "France"});
    bob.m_events.push_back(event<orv::Meeting>(at(2024, 3, 5, 14, 15), "Budget review"));
    bob.m_events.push_back(event<orv::Gig>(at(2023, 11, 30, 20, 0), "Jazz at the Blue Note"));
    return book;
}

// Runs `body` in a forked child, for limits that must not touch the test
// process; gives what it returned, or why it did not return.
inline std::string in_child(const std::function<std::string()>& body) {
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

class RecordingView : public CView {
public:
    void OnUpdate(CView* sender, int hint) override {
        senders.push_back(sender);
        hints.push_back(hint);
    }
    std::vector<CView*> senders;
    std::vector<int> hints;
};

class DocumentTest : public testing::Test {
protected:
    DocumentTest() : doc(capture()) {
        orv::register_model_classes();  // sample_book() clones events before any document exists
        doc.AddView(&view);
        // What the document tells its views about single contacts: "added 3".
        QObject::connect(&doc, &CAppDoc::contactAdded, [this](quint32 key) { notice("added", key); });
        QObject::connect(&doc, &CAppDoc::contactChanged, [this](quint32 key) { notice("changed", key); });
        QObject::connect(&doc, &CAppDoc::contactRemoved, [this](quint32 key) { notice("removed", key); });
    }

    void notice(const char* what, quint32 key) { notices.push_back(what + (" " + std::to_string(key))); }

    // Collects what a document shows in `messages`.
    MessageSink capture() {
        return [this](const QString& text) { messages.push_back(text.toStdString()); };
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Files in the temporary folder, for checking that no temporary file is left.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir dir;
    std::vector<std::string> messages;
    std::vector<std::string> notices;
    CAppDoc doc;
    RecordingView view;
};

}  // namespace orv::test
