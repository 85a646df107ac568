// SPDX-License-Identifier: MIT
#include "app/gui/edited_text.h"

#include "app/files/text_codec.h"

#include <QTextDocument>

using namespace orv::files;

namespace orv::gui {

orv::Bytes EditedPlainText(std::string_view stored, const QString& shown) {
    // What an editor gives back of the stored text: a document of its own
    // makes it as the editor's document does.
    QTextDocument document;
    document.setPlainText(BytesToDisplay(stored));
    if (document.toPlainText() == shown) return orv::Bytes(stored);
    return UserToBytes(shown);
}

}  // namespace orv::gui
