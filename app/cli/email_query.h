// SPDX-License-Identifier: MIT
#pragma once
// `orv email`: the addresses a mail client asks for. A query finds a contact
// when a part of its first name, last name, "first last", what its card
// calls it (FN, an organisation) or one of its nicknames (the kept NICKNAME
// lines) holds the query, case aside (Unicode
// case folding, as Qt does it); then every address of the contact is an
// answer. Otherwise each address that holds the query is one. Texts are read
// as the program shows them (UTF-8, else Windows-1252). Nothing here needs
// Qt, so that the quick `orv` runs it without loading Qt (quick_main.cpp).
//
// A mail client asks at every completion, so a query on a book file written
// by this program reads only the contacts that can match: one pass over the
// bytes finds the contacts whose text holds a needle (a piece of the query
// that every match must hold as it stands in the file), and only those are
// read, by the book's own reader. What it answers is what reading the whole
// book would answer. A file laid out in any other way is read whole.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_line.h"
#include "model/contact.h"
#include "model/contact_book.h"

namespace orv::cli {

// One answer, in UTF-8: the address, the contact's name, the address's kind
// as a person reads it ("home", "Football club").
struct EmailMatch {
    std::string address;
    std::string name;
    std::string kind;
    friend bool operator==(const EmailMatch&, const EmailMatch&) = default;
};

class EmailQuery {
public:
    // The query as typed (bytes; UTF-8, else Windows-1252). An empty query
    // finds every address.
    explicit EmailQuery(std::string_view query);

    // The answers of one contact, in its order: the first address, then the
    // further ones.
    void Match(const Contact& contact, std::vector<EmailMatch>& out) const;

    // Lower-case ASCII that the file text of every contact found holds,
    // letters in either case, unless its text holds a character beyond
    // ASCII: the longest run of the folded query without
    // characters the file or a vCard line may write otherwise (quotes, &, <,
    // >, commas, semicolons, backslashes, white space, control characters,
    // anything beyond ASCII) and without k and s, which the Kelvin sign and
    // the long s fold to. Empty when no run has two characters.
    const std::string& Needle() const { return m_needle; }

    // Every run of three characters or more of the folded query without
    // those characters (k and s allowed): a contact's text holds each of
    // them in either case, unless it holds a character beyond ASCII.
    const std::vector<std::string>& Terms() const { return m_terms; }

private:
    std::u32string m_folded;
    std::string m_needle;
    std::vector<std::string> m_terms;
};

// Whether `holds` is true of one of the contact's names: its first name,
// last name, "first last", what its card calls it (FN, an organisation) or
// one of its nicknames (the kept NICKNAME lines), tried in that order until
// one is. `holds` gets the bytes as the book stores them, "first last" in
// UTF-8.
bool IsNamedBy(const Contact& contact, const std::function<bool(std::string_view)>& holds);

// Whether one of the contact's categories is `name`, case and accents aside.
bool IsInCategory(const Contact& contact, std::string_view name);

// Every answer of the book, contact by contact in id order; with a
// category, only those of the contacts in it.
std::vector<EmailMatch> FindAddresses(const ContactBook& book, const EmailQuery& query, std::string_view category = {});

// The contacts of a book file that can be found by the query, read by the
// book's own reader from a text made of their part of the file. None when
// the file is not laid out exactly as this program writes books, or the
// query has no needle: then the whole book has to be read. Throws what the
// reader throws for a candidate it cannot read.
std::optional<ContactBook> ReadCandidates(std::string_view file, const EmailQuery& query);

// The display name in UTF-8: what the card calls the contact (its FN, "Dr.
// John Q. Public, III"; for an organisation without names the
// organisation), "first last" or either one alone for a contact without
// FN, or empty.
std::string DisplayName(const Contact& contact);

// The plain answer: "Name <address>", the name in quotes when it holds a
// comma, a dot or another of RFC 5322's specials ("\"O'Brien, Pat\"
// <pat@example.ie>"); the address alone without a name.
std::string NameAndAddress(std::string_view name, std::string_view address);

// The options of `orv email` (its row of the command table).
extern const OptionRow EmailOptions[3];

// A call of `orv email`: [--parsable [--remove-first-line]] [--category
// NAME] BOOK QUERY, options anywhere before "--"; with a category the QUERY
// may be left out, and then every address of the group is an answer.
struct EmailCall {
    bool parsable = false;
    bool firstLine = true;
    std::string book;  // the argument's bytes
    std::string query;
    std::string category;  // empty: any
};

// The call its read words make; none, with what is wrong in `wrong`, for a
// wrong call.
std::optional<EmailCall> EmailCallFrom(const CommandCall& given, Message& wrong);

// The arguments after "email"; none, with what is wrong in `wrong`, for a
// wrong call or --help (which the full tool answers).
std::optional<EmailCall> ReadEmailCall(const std::vector<std::string>& args, Message& wrong);

// What `orv email` prints: with `parsable` a first line saying how many
// were found (unless `firstLine` is false), then ADDRESS<TAB>NAME<TAB>KIND
// per answer; otherwise "Name <address>" per answer. Control characters are
// escaped as orv show escapes them.
std::string EmailAnswer(const std::vector<EmailMatch>& matches, bool parsable, bool firstLine);

}  // namespace orv::cli
