// SPDX-License-Identifier: MIT
#pragma once
// A multi-line text read back from the plain text editor that showed it.

#include <QString>

#include <string_view>

#include "serialization/types.h"

namespace orv::gui {

// The stored bytes while the editor would still show them as `shown`,
// otherwise what the user typed (EditedBytes, for an editor that gives back
// its own line breaks: a stored CR LF comes back as LF, a no-break space as
// a space).
orv::Bytes EditedPlainText(std::string_view stored, const QString& shown);

}  // namespace orv::gui
