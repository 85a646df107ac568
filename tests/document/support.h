#pragma once
// A document with a recording view and captured message boxes, files in a
// temporary folder, and the sample book of tests/data built in code.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "model/contact_book.h"
#include "model/events.h"
#include "model/registrations.h"

namespace orv {
// Failure output in words instead of object bytes.
inline void PrintTo(const ContactBook& book, std::ostream* out) {
    for (const ContactRow& row : ContactRows(book)) {
        *out << "\n  " << (row.kind == ContactRow::Contact ? "" : "  ") << row.key << ":";
        for (const Bytes& column : row.columns) *out << " [" << column << "]";
    }
}
}  // namespace orv

namespace doc_test {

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
    }

    // Collects what a document shows in `messages`.
    MessageSink capture() {
        return [this](const QString& text) { messages.push_back(text.toStdString()); };
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Files in the temporary folder, for checking that no temporary file is left.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir dir;
    std::vector<std::string> messages;
    CAppDoc doc;
    RecordingView view;
};

}  // namespace doc_test
