// SPDX-License-Identifier: MIT
#include "app/document/contact_export.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include "app/document/app_doc.h"
#include "app/files/book_lock.h"
#include "app/files/file_identity.h"
#include "app/files/file_path.h"
#include "app/files/file_save.h"
#include "app/files/message_text.h"
#include "interchange/csv_writer.h"
#include "interchange/icalendar_writer.h"
#include "interchange/ldif_writer.h"
#include "interchange/vcard_writer.h"

namespace orv::doc {

using namespace orv::files;

namespace {

// Turns contacts into export text and puts such text on disk. Both MakeExport overloads choose a
// writer by format and pass its result through Finished, which moves the bytes over and turns each
// warning into display text. WriteExportFile takes text that is already made, so no writer runs
// while it holds the lock on the target. It replaces the file only when that is not the document's
// own book.
ExportText Finished(orv::interchange::WrittenText written) {
    ExportText result;
    result.text = std::move(written.text);
    for (const orv::interchange::WriteWarning& warning : written.warnings)
        result.warnings.push_back(MessageText(warning.text));
    return result;
}

orv::interchange::VcardVersion VersionOf(ExportFormat format) {
    return format == ExportFormat::Vcard3 ? orv::interchange::VcardVersion::v3_0 : orv::interchange::VcardVersion::v4_0;
}

// Whether the target is the file the document holds (a name of it, a link).
bool IsDocumentFile(const CAppDoc& doc, const SaveTarget& target) {
    // A target that does not exist yet cannot be the book, and a document without a path has no
    // file to compare with.
    if (!target.exists || doc.GetPathName().isEmpty()) return false;
    struct stat book {};
    // Device and inode together identify a file, whatever path led to it. When stat fails on the
    // document's path the answer is no.
    return stat(PathToBytes(doc.GetPathName()).constData(), &book) == 0 && book.st_dev == target.info.st_dev &&
           book.st_ino == target.info.st_ino;
}

}  // namespace

ExportText MakeExport(const orv::ContactBook& book, ExportFormat format) {
    if (format == ExportFormat::ICalendar)
        return Finished(orv::interchange::write_calendar(book, orv::interchange::utc_now()));
    if (format == ExportFormat::Csv) return Finished(orv::interchange::write_csv(book));
    if (format == ExportFormat::Ldif) return Finished(orv::interchange::write_ldif(book));
    // Both vCard formats end here. VersionOf maps everything but Vcard3 to 4.0, so a new format
    // without its own test above would come out as vCard 4.0.
    return Finished(orv::interchange::write_vcards(book, VersionOf(format)));
}

ExportText MakeExport(const orv::ContactBook& book, const std::vector<quint32>& ids, ExportFormat format) {
    const std::vector<orv::UnsignedLong> keys(ids.begin(), ids.end());
    if (format == ExportFormat::ICalendar)
        return Finished(orv::interchange::write_calendar(book, keys, orv::interchange::utc_now()));
    if (format == ExportFormat::Csv) return Finished(orv::interchange::write_csv(book, keys));
    if (format == ExportFormat::Ldif) return Finished(orv::interchange::write_ldif(book, keys));
    return Finished(orv::interchange::write_vcards(book, keys, VersionOf(format)));
}

bool WriteExportFile(CAppDoc& doc, const QString& path, std::string_view text) {
    // Looked up twice below: Acquire needs target.file, and the file may have been replaced while
    // the lock was waited for, so the first result can be out of date.
    SaveTarget target;
    QString message;
    BookLock lock;
    // Another writer of this program replacing the same file goes first.
    bool written = FindSaveTarget(path, target, message) && lock.Acquire(path, target.file, 5000, message) &&
                   FindSaveTarget(path, target, message);
    // Tests the target found under the lock, the same one ReplaceFile gets.
    if (written && IsDocumentFile(doc, target)) {
        message = QCoreApplication::translate("Document", "Cannot export to %1: it is the book itself")
                      .arg(DisplayPath(path));
        written = false;
    }
    FileIdentity identity;
    if (written) written = ReplaceFile(path, target, text, identity, message);
    if (!written) doc.ShowMessage(message);
    return written;
}

}  // namespace orv::doc
