// SPDX-License-Identifier: MIT
#include "app/document/kind_text.h"

#include "app/files/text_codec.h"
#include "interchange/kind.h"

namespace orv::doc {

using namespace orv::files;

QString KindToDisplay(std::string_view kind) { return BytesToDisplay(interchange::kind_caption(kind)); }

orv::Bytes EditedKind(std::string_view stored, const QString& shown) {
    if (shown == KindToDisplay(stored)) return orv::Bytes(stored);
    return interchange::kind_with_caption(stored, UserToBytes(shown));
}

}  // namespace orv::doc
