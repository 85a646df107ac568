// SPDX-License-Identifier: MIT
#include "app/gui/contact_transfer.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

#include <optional>

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/contact_import.h"
#include "app/document/duplicates.h"
#include "app/files/file_path.h"
#include "app/gui/user_prompts.h"
#include "app/gui/wait_cursor.h"
#include "interchange/vcard_writer.h"

using namespace orv::doc;
using namespace orv::files;

namespace orv::gui {

namespace {

// In order of preference: VcardBytesOf takes the first type present.
const char* const kVcardTypes[] = {"text/vcard", "text/x-vcard", "text/directory"};

// "3 contacts imported, with 2 warnings:" and the warnings, a line each.
QString WithWarnings(const QString& done, const QStringList& warnings) {
    const QString count = warnings.size() == 1
                              ? QCoreApplication::translate("ContactTransfer", "1 warning")
                              : QCoreApplication::translate("ContactTransfer", "%1 warnings").arg(warnings.size());
    return QCoreApplication::translate("ContactTransfer", "%1, with %2:\n%3")
        .arg(done, count, warnings.join(QLatin1Char('\n')));
}

// Adds what `import` read as one step and says what it left out, or how
// many arrived when nothing was.
std::vector<quint32> Finish(CAppDoc& doc, CardImport& import, const QString& verb) {
    const std::size_t count = import.Contacts().size() + import.Replacements().size();
    std::vector<quint32> ids;
    if (count > 0) {
        ids = AddImportedContacts(doc, std::move(import.Contacts()), std::move(import.Replacements()), verb);
        if (ids.empty()) return ids;  // the reason has been shown
    }
    // An import says how many of its cards look like contacts the book had.
    const bool imported = verb == QLatin1String("Import");
    const std::size_t lookAlikes = imported && !ids.empty() ? LookAlikeCount(doc.m_contacts, ids) : 0;
    if (!import.Warnings().isEmpty()) {
        QString text = WithWarnings(ImportedText(count), import.Warnings());
        if (lookAlikes > 0) text += QLatin1Char('\n') + LookAlikeText(lookAlikes);
        doc.ShowMessage(text);
    } else if (count == 0) {
        doc.ShowMessage(QCoreApplication::translate("ContactTransfer", "No contact was found to import"));
    } else if (imported) {
        doc.ShowNote(ImportedWithLookAlikes(count, lookAlikes));
    }
    return ids;
}

// Whether the cards that have the UIDs of contacts in the book replace
// them; none when the user cancels.
std::optional<bool> AskToReplace(CAppDoc& doc, const CardImport& import, IUserPrompts& prompts) {
    auto& replacements = const_cast<CardImport&>(import).Replacements();
    QStringList names;
    for (const auto& [key, card] : replacements)
        if (const orv::Contact* contact = doc.m_contacts.find(key)) names << ContactName(key, *contact);
    const int shownNames = 5;
    QString list = names.mid(0, shownNames).join(QStringLiteral(", "));
    if (names.size() > shownNames)
        list += QCoreApplication::translate("ContactTransfer", " and %1 more").arg(names.size() - shownNames);
    const QString text =
        names.size() == 1 ? QCoreApplication::translate(
                                "ContactTransfer",
                                "The book already has %1, with the UID of the pasted card.\n\nAdd the card as a new "
                                "contact, or replace the existing contact with it?")
                                .arg(list)
                          : QCoreApplication::translate(
                                "ContactTransfer",
                                "The book already has %1 of the pasted cards (the same UIDs): %2.\n\nAdd them as new "
                                "contacts, or replace the existing contacts with them?")
                                .arg(names.size())
                                .arg(list);
    switch (prompts.Ask(text, {Answer::AddNew, Answer::Replace, Answer::Cancel})) {
        case Answer::AddNew: return false;
        case Answer::Replace: return true;
        default: return std::nullopt;
    }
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

std::vector<quint32> ImportText(CAppDoc& doc, const QByteArray& bytes, IUserPrompts& prompts) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const QString shown = QCoreApplication::translate("ContactTransfer", "the pasted text");
    std::optional<CWaitCursor> wait(std::in_place);
    CardImport import(doc, CardImport::TakenUid::Replace);
    import.ReadBytes(text, shown);
    if (!import.Replacements().empty()) {
        wait.reset();
        const std::optional<bool> replace = AskToReplace(doc, import, prompts);
        if (!replace) return {};
        wait.emplace();
        if (!*replace) {
            // Copies, as the cards read again with UIDs of their own.
            CardImport copies(doc, CardImport::TakenUid::Renew);
            copies.ReadBytes(text, shown);
            return Finish(doc, copies, QStringLiteral("Paste"));
        }
    }
    return Finish(doc, import, QStringLiteral("Paste"));
}

QStringList ExportFilters() {
    return {QCoreApplication::translate("ContactTransfer", "vCard 4.0 (*.vcf)"),
            QCoreApplication::translate("ContactTransfer", "vCard 3.0 (*.vcf)"),
            QCoreApplication::translate("ContactTransfer", "iCalendar, the events (*.ics)"),
            QCoreApplication::translate("ContactTransfer", "CSV, as Google Contacts writes it (*.csv)"),
            QCoreApplication::translate("ContactTransfer", "LDIF, as Thunderbird writes it (*.ldif)")};
}

ExportFormat FormatOfFilter(const QString& filter) {
    const QStringList filters = ExportFilters();
    if (filter == filters[1]) return ExportFormat::Vcard3;
    if (filter == filters[2]) return ExportFormat::ICalendar;
    if (filter == filters[3]) return ExportFormat::Csv;
    if (filter == filters[4]) return ExportFormat::Ldif;
    return ExportFormat::Vcard4;
}

namespace {

// Writes what `make` (an ExportText()) gives and says what it left out.
template <typename MakeText>
bool WriteExport(CAppDoc& doc, const QString& path, MakeText&& make) {
    CWaitCursor wait;
    ExportText text;
    try {
        text = make();
    } catch (...) {
        doc.ShowCaughtException();
        return false;
    }
    if (!WriteExportFile(doc, path, text.text)) return false;
    if (!text.warnings.isEmpty())
        doc.ShowMessage(WithWarnings(QCoreApplication::translate("ContactTransfer", "%1 was saved")
                                         .arg(DisplayPath(path.section(QLatin1Char('/'), -1))),
                                     text.warnings));
    return true;
}

}  // namespace

bool ExportToFile(CAppDoc& doc, const QString& path, ExportFormat format) {
    return WriteExport(doc, path, [&] { return MakeExport(doc.m_contacts, format); });
}

bool ExportToFile(CAppDoc& doc, const QString& path, ExportFormat format, const std::vector<quint32>& ids) {
    return WriteExport(doc, path, [&] { return MakeExport(doc.m_contacts, ids, format); });
}

// The result has no parent; the caller must take ownership or pass it on, for example to the
// clipboard.
QMimeData* ContactMimeData(const orv::Contact& contact, quint32 key) {
    const orv::interchange::WrittenText card = orv::interchange::write_vcard(contact, key);
    const QByteArray bytes(card.text.data(), static_cast<qsizetype>(card.text.size()));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/vcard"), bytes);
    data->setText(QString::fromUtf8(bytes));
    return data;
}

QMimeData* ContactsMimeData(const orv::ContactBook& book, const std::vector<quint32>& keys) {
    QByteArray bytes;
    for (const quint32 key : keys)
        if (const orv::Contact* contact = book.find(key)) {
            const orv::interchange::WrittenText card = orv::interchange::write_vcard(*contact, key);
            bytes.append(card.text.data(), static_cast<qsizetype>(card.text.size()));
        }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/vcard"), bytes);
    data->setText(QString::fromUtf8(bytes));
    return data;
}

namespace {
const QString kDraggedIds = QStringLiteral("application/x-orv-contact-ids");
}  // namespace

QMimeData* DraggedContactsMimeData(const orv::ContactBook& book, const std::vector<quint32>& keys) {
    QMimeData* data = ContactsMimeData(book, keys);
    // "pid:1,2,3": ids mean something only to the process that made them.
    QByteArray ids = QByteArray::number(QCoreApplication::applicationPid()) + ':';
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) ids += ',';
        ids += QByteArray::number(keys[i]);
    }
    data->setData(kDraggedIds, ids);
    return data;
}

std::vector<quint32> DraggedContactsOf(const QMimeData* data) {
    std::vector<quint32> keys;
    if (!data || !data->hasFormat(kDraggedIds)) return keys;
    const QByteArray ids = data->data(kDraggedIds);
    const qsizetype colon = ids.indexOf(':');
    if (colon < 0 || ids.left(colon) != QByteArray::number(QCoreApplication::applicationPid())) return keys;
    for (const QByteArray& id : ids.mid(colon + 1).split(',')) {
        bool ok = false;
        const uint key = id.toUInt(&ok);
        if (ok) keys.push_back(quint32(key));
    }
    return keys;
}

QByteArray VcardBytesOf(const QMimeData* data) {
    if (!data) return {};
    for (const char* type : kVcardTypes)
        if (data->hasFormat(QLatin1String(type))) return data->data(QLatin1String(type));
    if (data->hasText()) {
        const QString text = data->text();
        // Plain text counts only if it holds the marker, in any case, so ordinary copied text
        // yields an empty result.
        if (text.contains(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive)) return text.toUtf8();
    }
    return {};
}

QStringList VcardFilesOf(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    // Other URLs are skipped without a message; the ending is matched in any case, so TEAM.VCF
    // counts.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
            files << url.toLocalFile();
    return files;
}

}  // namespace orv::gui
