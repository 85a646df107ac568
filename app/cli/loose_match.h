// SPDX-License-Identifier: MIT
#pragma once
// The query of `orv phone` and `orv postaddress`: a text found in another
// with case and accents aside ("zoe" finds "Zoë", "angstrom" "Ångström"),
// and a phone number found by its digits whatever a person writes between
// them ("7700900123" finds "+44 7700 900123", and so does the national
// form "07700 900123").

#include <QString>

#include <string_view>

#include "model/contact.h"

namespace orv::cli {

// The text as the program shows it, loosely folded: case and accents aside
// (encoding/loose_folding.h, the rule of every search).
QString LooselyFolded(std::string_view bytes);

class LooseQuery {
public:
    // The query as typed (bytes; UTF-8, else Windows-1252). An empty query
    // finds everything.
    explicit LooseQuery(std::string_view query);

    // The text holds the query.
    bool Holds(std::string_view bytes) const;

    // A name of the contact holds the query (IsNamedBy of email_query.h).
    bool Names(const Contact& contact) const;

    // The number holds the query as text, or, when the query is a number
    // (digits, perhaps with + ( ) - . / and spaces), its digits hold the
    // query's: in a number written with its country code ("+44 ...") also
    // without the query's leading zeros where the country code ends.
    bool FindsNumber(std::string_view number) const;

private:
    QString m_folded;
    std::string m_digits;  // when the query is a number
};

}  // namespace orv::cli
