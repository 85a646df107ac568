// SPDX-License-Identifier: MIT
#pragma once
// Taking contacts out of a book, for File > Export, Copy and `orv export`:
// vCard 4.0 or 3.0, CSV with Google's headings, LDIF with Thunderbird's
// attributes, or the events as iCalendar, written to a file in one
// step as a save writes a book.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string_view>
#include <vector>

#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::doc {

class CAppDoc;

enum class ExportFormat { Vcard4, Vcard3, ICalendar, Csv, Ldif };

struct ExportText {
    orv::Bytes text;
    // What was left out: "contact 3 (Ann Lee): the event "Gig" has an
    // invalid date and was left out".
    QStringList warnings;
};

// Every contact of the book in id order, or those of `ids` in that order.
// Calendars are stamped with the current time.
ExportText MakeExport(const orv::ContactBook& book, ExportFormat format);
ExportText MakeExport(const orv::ContactBook& book, const std::vector<quint32>& ids, ExportFormat format);

// Replaces `path` with the text as a save replaces a book: a temporary file
// renamed over it, the old file's owner and mode kept, another program's
// write of the same file waited for. Refuses the document's own book file.
// False, with the reason shown through the document, when it cannot be
// written; the old file is then as it was.
bool WriteExportFile(CAppDoc& doc, const QString& path, std::string_view text);

}  // namespace orv::doc
