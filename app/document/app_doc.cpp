#include "app/document/app_doc.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "model/registrations.h"
#include "serialization/error.h"
#include "serialization/output.h"
#include "serialization/xml_input.h"
#include "serialization/xml_reader.h"
#include "serialization/xml_writer.h"

namespace {

// The parser counts bytes in 32 bits.
constexpr qint64 largest_file = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void throw_for(const QString& text) { orv::throw_error(text.toUtf8().toStdString()); }

[[noreturn]] void throw_too_large(const QString& path) {
    throw_for(
        QStringLiteral("Cannot open %1: the file is larger than %2 bytes").arg(path, QString::number(largest_file)));
}

[[noreturn]] void throw_cannot_read(const QString& path, const QFile& file) {
    throw_for(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
}

// Replaces the file at `path` with `text` in one step. Qt 6.4's commit()
// can report success after a failed final write, so every write and the
// flush are checked before it is allowed to commit.
bool write_whole_file(const CDocument& doc, const QString& path, std::string_view text) {
    QSaveFile file(path);
    // Qt leaves "Unknown error" for a failed flush; errno knows better.
    const auto fail = [&](int code) {
        const QString reason = code != 0 ? qt_error_string(code) : file.errorString();
        file.cancelWriting();
        doc.ShowMessage(QStringLiteral("Cannot save %1: %2").arg(path, reason));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail(0);
    const char* data = text.data();
    qint64 left = static_cast<qint64>(text.size());
    while (left > 0) {
        errno = 0;
        const qint64 written = file.write(data, left);
        if (written <= 0) return fail(errno);
        data += written;
        left -= written;
    }
    errno = 0;
    if (!file.flush()) return fail(errno);
    if (file.error() != QFileDevice::NoError) return fail(0);
    if (!file.commit()) return fail(0);
    return true;
}

}  // namespace

CAppDoc::CAppDoc(MessageSink sink, QObject* parent) : CDocument(std::move(sink), parent) {
    orv::register_model_classes();
}

CAppDoc::~CAppDoc() { m_contacts.clear(); }

bool CAppDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    m_contacts.clear();
    UpdateAllViews(nullptr, HINT_CLEAR);
    return true;
}

bool CAppDoc::OnOpenDocument(const QString& path) {
    m_contacts.clear();
    try {
        orv::Bytes bytes;
        if (!read_file(path, bytes)) {
            ShowMessage(QStringLiteral("Cannot open %1").arg(path));
            return false;
        }
        orv::XmlInput input(bytes);
        orv::XmlReader reader(input, "root", 1);
        orv::serialize(reader, m_contacts, "contacts");
        UpdateAllViews(nullptr, HINT_REBUILD);
        return true;
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

bool CAppDoc::OnSaveDocument(const QString& path) {
    try {
        // The whole text exists before the file is touched, so a failure
        // while it is made leaves the file as it was.
        orv::StringOutput output;
        {
            orv::XmlWriter writer(output, "root", 1, 64);
            orv::serialize(writer, m_contacts, "contacts");
            writer.finish();
        }
        if (!write_whole_file(*this, path, output.view())) return false;
        SetModifiedFlag(false);
        return true;
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

void CAppDoc::OnOpenFailed() {
    UpdateAllViews(nullptr, HINT_REBUILD);
    SetModifiedFlag(!m_contacts.empty());
}

void CAppDoc::SetStatus(const QString& text, qint32 value) {
    // Not QString::arg: a text holding "%1" must stay as it is.
    QString status = text + QStringLiteral(" [") + QString::number(value) + QLatin1Char(']');
    if (status == m_status) return;
    m_status = std::move(status);
    emit statusChanged(m_status);
}

bool CAppDoc::read_file(const QString& path, orv::Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 expected = file.size();
    if (expected > largest_file) throw_too_large(path);
    bytes.assign(static_cast<std::size_t>(expected), '\0');
    qint64 done = 0;
    while (done < expected) {
        const qint64 got = file.read(bytes.data() + done, expected - done);
        if (got < 0) throw_cannot_read(path, file);
        if (got == 0) break;  // the file shrank meanwhile
        done += got;
    }
    bytes.resize(static_cast<std::size_t>(done));
    // Files that report no size (pipes, /proc) or that grew meanwhile.
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) throw_cannot_read(path, file);
        if (got == 0) break;
        if (static_cast<qint64>(bytes.size()) + got > largest_file) throw_too_large(path);
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}
