#include "app/gui/contact_transfer.h"

#include <QMimeData>
#include <QUrl>

#include "app/document/app_doc.h"
#include "app/document/contact_import.h"
#include "app/files/file_path.h"
#include "app/gui/wait_cursor.h"
#include "interchange/vcard_writer.h"

using namespace orv::doc;
using namespace orv::files;

namespace orv::gui {

namespace {

const char* const kVcardTypes[] = {"text/vcard", "text/x-vcard", "text/directory"};

// "3 contacts imported, with 2 warnings:" and the warnings, a line each.
QString WithWarnings(const QString& done, const QStringList& warnings) {
    const QString count =
        warnings.size() == 1 ? QStringLiteral("1 warning") : QStringLiteral("%1 warnings").arg(warnings.size());
    return QStringLiteral("%1, with %2:\n%3").arg(done, count, warnings.join(QLatin1Char('\n')));
}

// Adds what `import` read as one step and says what it left out.
std::vector<quint32> Finish(CAppDoc& doc, CardImport& import, const QString& verb) {
    const std::size_t count = import.Contacts().size();
    std::vector<quint32> ids;
    if (count > 0) {
        ids = AddImportedContacts(doc, std::move(import.Contacts()), verb);
        if (ids.empty()) return ids;  // the reason has been shown
    }
    if (!import.Warnings().isEmpty())
        doc.ShowMessage(WithWarnings(ImportedText(count), import.Warnings()));
    else if (count == 0)
        doc.ShowMessage(QStringLiteral("No contact was found to import"));
    return ids;
}

}  // namespace

std::vector<quint32> ImportFiles(CAppDoc& doc, const QStringList& paths) {
    CWaitCursor wait;
    CardImport import(doc);
    for (const QString& path : paths) {
        QString message;
        if (!import.ReadSource(path, DisplayPath(path.section(QLatin1Char('/'), -1)), message)) {
            doc.ShowMessage(message);
            return {};
        }
    }
    return Finish(doc, import, QStringLiteral("Import"));
}

std::vector<quint32> ImportText(CAppDoc& doc, const QByteArray& bytes) {
    CWaitCursor wait;
    CardImport import(doc, CardImport::TakenUid::Renew);
    import.ReadBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     QStringLiteral("the pasted text"));
    return Finish(doc, import, QStringLiteral("Paste"));
}

QStringList ExportFilters() {
    return {QStringLiteral("vCard 4.0 (*.vcf)"), QStringLiteral("vCard 3.0 (*.vcf)"),
            QStringLiteral("iCalendar, the events (*.ics)")};
}

ExportFormat FormatOfFilter(const QString& filter) {
    const QStringList filters = ExportFilters();
    if (filter == filters[1]) return ExportFormat::Vcard3;
    if (filter == filters[2]) return ExportFormat::ICalendar;
    return ExportFormat::Vcard4;
}

bool ExportToFile(CAppDoc& doc, const QString& path, ExportFormat format) {
    CWaitCursor wait;
    ExportText text;
    try {
        text = MakeExport(doc.m_contacts, format);
    } catch (...) {
        doc.ShowCaughtException();
        return false;
    }
    if (!WriteExportFile(doc, path, text.text)) return false;
    if (!text.warnings.isEmpty())
        doc.ShowMessage(WithWarnings(
            QStringLiteral("%1 was saved").arg(DisplayPath(path.section(QLatin1Char('/'), -1))), text.warnings));
    return true;
}

QMimeData* ContactMimeData(const orv::Contact& contact, quint32 key) {
    const orv::interchange::WrittenText card = orv::interchange::write_vcard(contact, key);
    const QByteArray bytes(card.text.data(), static_cast<qsizetype>(card.text.size()));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/vcard"), bytes);
    data->setText(QString::fromUtf8(bytes));
    return data;
}

QByteArray VcardBytesOf(const QMimeData* data) {
    if (!data) return {};
    for (const char* type : kVcardTypes)
        if (data->hasFormat(QLatin1String(type))) return data->data(QLatin1String(type));
    if (data->hasText()) {
        const QString text = data->text();
        if (text.contains(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive)) return text.toUtf8();
    }
    return {};
}

QStringList VcardFilesOf(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
            files << url.toLocalFile();
    return files;
}

}  // namespace orv::gui
