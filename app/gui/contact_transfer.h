// SPDX-License-Identifier: MIT
#pragma once
// Contacts in and out of the desktop program: the vCard files of File >
// Import and of a drop, the vCard text of Paste and of a drop, File >
// Export, and the vCard that Copy puts on the clipboard. An import is one
// step on the undo stack; what it left out, or what an export left out, is
// said in one message.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

#include "app/document/contact_export.h"
#include "model/contact.h"
#include "model/contact_book.h"

class QMimeData;

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::gui {

class IUserPrompts;

// Adds the cards of the files as one step ("Import 3 Contacts"). When a
// file cannot be read nothing is added and the reason is shown; when
// nothing was left out the document's note says how many arrived ("3
// contacts imported"). Returns the ids added.
std::vector<quint32> ImportFiles(doc::CAppDoc& doc, const QStringList& paths);

// The cards of a text, as one step ("Paste 2 Contacts"). When the book has
// contacts with the UIDs of some cards, `prompts` asks whether they are
// added as new contacts (copies with UIDs of their own, the default) or
// replace those contacts; Cancel adds nothing. Returns the ids added or
// replaced.
std::vector<quint32> ImportText(doc::CAppDoc& doc, const QByteArray& bytes, IUserPrompts& prompts);

// The filters of File > Export, each standing for its format.
QStringList ExportFilters();
doc::ExportFormat FormatOfFilter(const QString& filter);

// Writes the whole book to `path` in the format, or only the contacts with
// these ids; false, with the reason shown, when it cannot be written.
bool ExportToFile(doc::CAppDoc& doc, const QString& path, doc::ExportFormat format);
bool ExportToFile(doc::CAppDoc& doc, const QString& path, doc::ExportFormat format, const std::vector<quint32>& ids);

// What Copy puts on the clipboard for a contact: its vCard 4.0 as
// text/vcard and as plain text; for several, their vCards one after the
// other.
QMimeData* ContactMimeData(const orv::Contact& contact, quint32 key);
QMimeData* ContactsMimeData(const orv::ContactBook& book, const std::vector<quint32>& keys);

// What a drag of contacts out of the tree carries: their vCards, as Copy
// has them, for other programs, and their ids in this book for a drop in
// this program (a group).
QMimeData* DraggedContactsMimeData(const orv::ContactBook& book, const std::vector<quint32>& keys);
// The ids of contacts dragged out of this process's tree; none for any
// other drag (another program, another orv_gui).
std::vector<quint32> DraggedContactsOf(const QMimeData* data);

// vCard text in clipboard or drop data: text/vcard, text/x-vcard,
// text/directory, or plain text that holds "BEGIN:VCARD". Empty when none.
QByteArray VcardBytesOf(const QMimeData* data);

// The local .vcf files among dropped URLs.
QStringList VcardFilesOf(const QMimeData* data);

}  // namespace orv::gui
