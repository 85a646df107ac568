// SPDX-License-Identifier: MIT
#pragma once
// Contacts that look like the same person: the same UID, an e-mail address
// equal but for case, a phone number with the same digits (or the same
// last nine when only one of them is written with its country code), or
// the same name once case and accents are set aside. Each sign is a hash
// key, so a large book is searched in one pass, not pair by pair.

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

#include "model/contact.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::doc {

// What two contacts of a group share.
struct DuplicateSign {
    enum Kind { Uid, Email, Phone, Name };
    Kind kind = Uid;
    orv::Bytes value;  // as the first contact holding it writes it
    friend bool operator==(const DuplicateSign&, const DuplicateSign&) = default;
};

// Contacts that share signs, directly or through one another.
struct DuplicateGroup {
    std::vector<quint32> keys;         // ascending
    std::vector<DuplicateSign> signs;  // each once, in the order found
};

// The groups of the book, ordered by their first id.
std::vector<DuplicateGroup> FindDuplicates(const orv::ContactBook& book);

// How many of the contacts with the ids `added` share a sign with a
// contact of the book that is not among them: what an import says of the
// cards it took.
std::size_t LookAlikeCount(const orv::ContactBook& book, const std::vector<quint32>& added);

// "3 of them look like contacts you had: Edit > Find Duplicates", for the
// end of an import's message; empty when `count` is 0.
QString LookAlikeText(std::size_t count);

// What an import of `count` cards says, with the look-alikes at its end:
// "5 contacts imported; 3 of them look like contacts you had: Edit > Find
// Duplicates".
QString ImportedWithLookAlikes(std::size_t count, std::size_t lookAlikes);

// "e-mail ann@example.org", "phone +44 7700 900123", "name Ann Lee", "UID x".
QString SignText(const DuplicateSign& sign);

// The texts of the signs the duplicate rules compare, in the form they
// compare: the e-mail address case folded, the phone's digits, the name
// folded (case and accents aside, blanks collapsed).
QString FoldedEmail(std::string_view address);
QString FoldedName(std::string_view name);
std::string PhoneDigits(std::string_view number);

}  // namespace orv::doc
