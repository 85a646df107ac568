// SPDX-License-Identifier: MIT
#pragma once
// Reading vCards (2.1, 3.0 and 4.0) into contacts. The reader is lenient: it
// takes what phones, webmail and desktop programs write, keeps every
// property it does not map, verbatim, in the contact's m_kept, and reports
// what it had to skip with the line where it found it. Work and memory are
// linear in the input; a card larger than card_size_limit is skipped unread.
//
// What goes where: N's family and given name to m_last and m_first (a card
// with FN and no names, as an organisation's, keeps empty names and its FN);
// the preferred EMAIL (PREF=1 or TYPE=pref, else the first) to m_email and
// m_email_kind, the others to m_emails; TEL to m_phones; ADR to m_addresses
// (post office box to po_box, extended address to name_or_number, then
// street, locality to town, region to state, postal code to code, country;
// the house number our writer put into the street back to name_or_number;
// the LABEL of 2.1 and 3.0 that belongs to it into its kind); BDAY to a
// Birthday, ANNIVERSARY (X-ANNIVERSARY, X-EVOLUTION-ANNIVERSARY,
// X-MS-ANNIVERSARY) to an Anniversary, a date without year as year 1604,
// with the time, kind and details of our X-ORV- parameters
// (event_properties.h); X-ORV-EVENT to the event it names; the first NOTE
// without parameters to m_note; the first UID to m_uid. What the kinds hold
// is in kind.h. Everything else goes to m_kept, and so do FN and N when they
// say more than the names.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "model/contact.h"
#include "serialization/types.h"

namespace orv::interchange {

enum class ReadProblem {
    card_not_closed,   // BEGIN:VCARD without END:VCARD; the card was skipped
    empty_card,        // nothing but BEGIN, VERSION and END; skipped
    outside_card,      // lines outside any card; ignored
    not_a_property,    // a line inside a card that is no content line; ignored
    unknown_version,   // VERSION other than 2.1, 3.0, 4.0; read all the same
    unknown_charset,   // a CHARSET we do not know; read as UTF-8 or Windows-1252
    not_a_date,        // BDAY or ANNIVERSARY that is not a date; kept as text
    unreadable_event,  // X-ORV-EVENT we cannot read; kept as text
    card_too_large,    // a card of more than card_size_limit bytes; skipped
    // CSV (csv_reader.h) and LDIF (ldif_reader.h) come with the same sink.
    row_not_closed,  // a quoted cell of a CSV row is never closed; the row was skipped
    row_too_long,    // a CSV row has more cells than the heading row; skipped
    empty_row,       // a CSV row or LDIF entry holds nothing a contact holds; skipped
    not_ldif,        // an LDIF line that is no "name: value"; its entry was skipped
    not_base64,      // an LDIF value after "::" that is not base64; its entry was skipped
    mailing_list,    // an LDIF entry of a mailing list; skipped
};

// The most bytes a card may take from BEGIN:VCARD to END:VCARD. Reading a
// card holds its lines and makes its contact, many times its size; no real
// card comes near this (a photo of 10 MB takes about 14 MB in base64).
constexpr std::size_t card_size_limit = 16 * 1000 * 1000;

struct ReadWarning {
    std::size_t line = 0;  // 1-based line of the input
    ReadProblem problem = ReadProblem::outside_card;
    Bytes detail;  // the quoted part of the message: a line's beginning, a value, a card's FN

    // The sentence, e.g. `the card has no END:VCARD and was skipped`.
    Bytes message() const;
    // With the line: `line 12: the card has no END:VCARD and was skipped`.
    Bytes text() const;
};

struct ReadOptions {
    // Makes the UID of a card that has none; random_uid() when empty.
    std::function<Bytes()> make_uid;
};

// Receives the contacts and warnings as the reader meets them, so that a huge
// input need not be held as contacts all at once.
class IReadSink {
public:
    virtual ~IReadSink() = default;
    // `line` is the card's BEGIN:VCARD line.
    virtual void contact(Contact&& contact, std::size_t line) = 0;
    virtual void warning(ReadWarning&& warning) = 0;
};

void read_vcards(std::string_view bytes, IReadSink& sink, const ReadOptions& options = {});

struct ReadResult {
    std::vector<Contact> contacts;  // in file order
    std::vector<ReadWarning> warnings;
};

ReadResult read_vcards(std::string_view bytes, const ReadOptions& options = {});

}  // namespace orv::interchange
