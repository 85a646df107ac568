// SPDX-License-Identifier: MIT
#pragma once
// A postal address laid out as its country writes it on an envelope: the
// order of postal code, town and state differs (US "Springfield, IL 62704",
// IT "20121 Milano MI", DE "10115 Berlin", GB with the postcode on a line of
// its own, JP from the postal code down to the street). The country is told by its name in
// English or its own language, or its ISO code; an address of no country,
// or of one not in the table, is laid out as most of Europe writes it.

#include <QString>
#include <QStringList>

#include "model/address.h"

namespace orv::doc {

// The lines, without empty ones, the country last. An address of nothing
// but a label gives none.
QStringList PostalLines(const orv::Address& address);

// The address on one line, for a map's search ("Storgatan 1, 903 25 Umeå,
// Sweden").
QString PostalQuery(const orv::Address& address);

}  // namespace orv::doc
