// SPDX-License-Identifier: MIT
#pragma once
// A contact's fields named in a message, in the language of the texts:
// what the model says of them (field_limits.h) in words a translation can
// change; in English byte for byte the model's.

#include <QString>

#include <cstddef>

#include "model/field_limits.h"

namespace orv::doc {

// "the first name", and in a list "the street in address 2".
QString FieldText(orv::Field field, std::size_t position);

// "The street can hold at most 16146 bytes (each ", < or > counts as 5)".
QString FieldTooLongText(orv::Field field);

}  // namespace orv::doc
