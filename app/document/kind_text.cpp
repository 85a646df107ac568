// SPDX-License-Identifier: MIT
#include "app/document/kind_text.h"

#include "app/files/text_codec.h"
#include "interchange/kind.h"

#include <QCoreApplication>

namespace orv::doc {

using namespace orv::files;

// Turns stored kinds into the text a user sees, and edited text back into a stored kind.
// EditedKind compares against KindToDisplay, so both must derive the caption in the same way.
QString KindToDisplay(std::string_view kind) { return BytesToDisplay(interchange::kind_caption(kind)); }

orv::Bytes EditedKind(std::string_view stored, const QString& shown) {
    // An untouched caption returns the stored bytes exactly, without a round trip through the
    // display text.
    if (shown == KindToDisplay(stored)) return orv::Bytes(stored);
    return interchange::kind_with_caption(stored, UserToBytes(shown));
}

QString ShownRowKind(const QString& kind) {
    // The kinds the program names itself, for lupdate.
    [[maybe_unused]] static constexpr const char* kKinds[] = {
        QT_TRANSLATE_NOOP("RowKinds", "Contact"),  QT_TRANSLATE_NOOP("RowKinds", "Address"),
        QT_TRANSLATE_NOOP("RowKinds", "Birthday"), QT_TRANSLATE_NOOP("RowKinds", "Meeting"),
        QT_TRANSLATE_NOOP("RowKinds", "Gig"),      QT_TRANSLATE_NOOP("RowKinds", "Anniversary")};
    // The lookup key is known only at run time; translate returns the source text itself when it
    // finds no translation.
    return QCoreApplication::translate("RowKinds", kind.toUtf8().constData());
}

}  // namespace orv::doc
