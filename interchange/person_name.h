// SPDX-License-Identifier: MIT
#pragma once
// A person's name written as one text, as the display name of a mail is,
// taken apart into the parts of vCard's N:
//
//   "Ann Lee"                  first Ann, last Lee
//   "Lee, Ann"                 the same, last name first
//   "Ann Marie Lee"            a middle name
//   "Dr. Ann Lee Jr."          a prefix and a suffix ("Lee, Ann, PhD" too)
//   "Ludwig van Beethoven"     the words in lower case before the last name belong to it
//   "Cher"                     a first name alone
//
// A text that cannot be read so (more than one comma that no suffix
// explains, no name beside the suffixes) is a formatted name with no parts:
// nothing is made up.

#include <string_view>

#include "interchange/names.h"

namespace orv::interchange {

// The parts, and FN as they give it ("Lee, Ann" is "Ann Lee").
NameParts split_person_name(std::string_view name);

}  // namespace orv::interchange
