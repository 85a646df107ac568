// SPDX-License-Identifier: MIT
#pragma once
// The kind of a phone, an e-mail address or a postal address as the user
// sees it and types it: its caption ("home", "other" for Apple's
// "_$!<Other>!$_"), while the kind keeps what the card said besides.

#include <QString>

#include <string_view>

#include "serialization/types.h"

namespace orv::doc {

QString KindToDisplay(std::string_view kind);

// The stored kind as it was when its caption still reads as shown,
// otherwise with the typed caption over it (its parameters kept).
orv::Bytes EditedKind(std::string_view stored, const QString& shown);

// What a row is ("Contact", "Address", an event's kind such as "Birthday")
// in the language of the texts; a kind a file gave any other name stays as
// it is. The file and the model keep the English names.
QString ShownRowKind(const QString& kind);

}  // namespace orv::doc
