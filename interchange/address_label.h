// SPDX-License-Identifier: MIT
#pragma once
// An address's label (its LABEL parameter, vCard 3.0's LABEL property) is
// the address as an envelope shows it, written by the program the card came
// from. When the fields change and the label does not, it would tell other
// programs the old address: an edit brings it along, or drops it.

#include "model/address.h"

namespace orv::interchange {

// After an edit from `before` to `after` (whose kind is as the user left
// it): a label the user changed, or one whose fields did not change, stays;
// otherwise each changed field's old text in the label, as a word of its
// own, becomes the new text, and when a field cannot be found there (it was
// empty, or the label never held it) or was emptied, the label goes.
void update_address_label(const Address& before, Address& after);

}  // namespace orv::interchange
