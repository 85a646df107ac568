// SPDX-License-Identifier: MIT
#pragma once
// The kind text of a phone, an e-mail address or a postal address holds what
// the vCard property said about it besides its value, so that nothing is lost
// on the way through the model:
//
//   kind  = head *(";" NAME "=" value *("," value))
//   head  = type *("," type)      the TYPE values ("cell", "home,voice")
//         / label                 an Apple/Google label (item1.X-ABLabel)
//
// TYPE values that are ASCII words are lower-cased; other TYPE values, and
// the TYPE values of a labelled property, stand in the tail as TYPE=...
// The tail holds the other parameters (PREF, PID, ALTID, LABEL, ...) in the
// canonical form of the writer: the name in upper case, values in quotes
// when they need them, RFC 6868 escapes. X-ORV-GROUP=item3 in the tail is
// no parameter but the property's group, kept where a kept property of the
// card refers to it (Apple's item3.ADR with item3.X-ABADR). A label holding ';' or beginning
// with '"' is quoted. A text that does not parse this way (anything a user
// typed) is a label as a whole. The reader and the writer normalise in the
// same way, so a kind survives export and import unchanged.

#include <set>
#include <string_view>
#include <vector>

#include "serialization/types.h"

namespace orv::interchange {

struct KindParameter {
    Bytes name;                 // upper case
    std::vector<Bytes> values;  // decoded
};

struct Kind {
    Bytes label;  // empty: no label
    Bytes group;  // empty: none kept
    std::vector<Bytes> types;
    std::vector<KindParameter> parameters;  // never TYPE, CHARSET or a transfer ENCODING

    // Adds a TYPE value: lower case when it is an ASCII word, once only.
    void add_type(std::string_view value);
    // Sets the label; a label that is a lower-case word is a type instead.
    void set_label(std::string_view text);
    // PREF=1 or the type "pref".
    bool is_preferred() const;

private:
    // The types seen, once there are too many to compare one by one.
    std::set<Bytes> seen_;
};

// A lower-case ASCII word: letters, digits and '-'.
bool is_type_word(std::string_view text);

// Distinct lower-case words joined by commas ("home,voice"): a kind that is
// written as TYPE=<the text itself>.
bool is_plain_type_list(std::string_view text);

Bytes format_kind(const Kind& kind);
Kind parse_kind(std::string_view text);

// The LABEL parameter of an address's kind: the address as an envelope
// shows it, lines separated by "\n"; empty when there is none.
Bytes kind_label(std::string_view text);
// The kind with that LABEL instead (none when `label` is empty), the rest
// as it was.
Bytes kind_with_label(std::string_view text, std::string_view label);

// The kind says VALUE=uri: the value is a URI ("tel:+1-555-0101;ext=7"),
// which is written without backslash escapes.
bool is_uri_kind(std::string_view text);

// What a person reads: the label, or the types joined by ", ". Apple's own
// labels are words: "_$!<Other>!$_" is "other", "_$!<HomePage>!$_" "home
// page". The kind keeps Apple's text, so that a card goes back to an iPhone
// as it came.
Bytes kind_caption(std::string_view text);

// The kind with what a person typed over its caption: types when each
// comma-separated word is one ("home, Work"; a word in capitals only when
// vCard knows the type), else a label ("Cottage"); the rest of the
// kind (its parameters, its preference) as it was. The kind itself when the
// caption did not change.
Bytes kind_with_caption(std::string_view text, std::string_view caption);

}  // namespace orv::interchange
