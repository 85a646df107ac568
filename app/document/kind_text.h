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

}  // namespace orv::doc
