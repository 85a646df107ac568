// SPDX-License-Identifier: MIT
#pragma once
// What the vCard reader says of a card it skipped or read in part, in the
// language of the texts: in English byte for byte the reader's own
// sentence, with control characters shown as MessageText shows them.

#include <QString>

#include "interchange/vcard_reader.h"

namespace orv::files {

// "line 12: the card has no END:VCARD and was skipped".
QString ReadWarningText(const interchange::ReadWarning& warning);

}  // namespace orv::files
