// SPDX-License-Identifier: MIT
#include "interchange/csv_headings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "interchange/ascii.h"

namespace orv::interchange {

namespace {

// The heading's words in lower case, apostrophes dropped ("Manager's" is
// "managers") and "e mail" one word; `number` is the first number in it.
struct Words {
    std::vector<Bytes> words;
    // 0 stands for no number, so a heading that says 0 is read as one that has none.
    int number = 0;

    // Compares whole words, so "county" is not found in a heading that says "country", nor "tel"
    // in one that says "hotel".
    bool has(std::string_view word) const { return std::find(words.begin(), words.end(), word) != words.end(); }
    bool has_any(std::initializer_list<std::string_view> any) const {
        return std::any_of(any.begin(), any.end(), [&](std::string_view word) { return has(word); });
    }
    // The words with one blank between them, the form that the phrase table and the group keys are
    // written in. The number is left out, so a caller that has to tell "Home Phone" from "Home
    // Phone 2" adds it itself.
    Bytes joined() const {
        Bytes text;
        for (const Bytes& word : words) text += (text.empty() ? "" : " ") + word;
        return text;
    }
};

Words words_of(std::string_view text) {
    Words result;
    Bytes word;
    // Ends the word being gathered and files it. Two separators in a row, as in "P. O.", reach it
    // with no word, which the first test lets pass.
    const auto flush = [&] {
        if (word.empty()) return;
        if (is_digits(word)) {
            // The length test keeps std::stoi within the range of int: three digits at most reach
            // it. A longer run, such as a year, is dropped altogether, and so is a second number.
            // "Home Street 2" gives the words "home" and "street" and the number 2.
            if (result.number == 0 && word.size() < 4) result.number = std::stoi(word);
        } else if (word == "mail" && !result.words.empty() && result.words.back() == "e") {
            // "E-mail" arrives as "e" and then "mail", because the hyphen ends a word. Rewriting
            // the stored "e" makes it equal to a heading that says "Email".
            result.words.back() = "email";
        } else {
            result.words.push_back(word);
        }
        word.clear();
    };
    for (const char c : text) {
        if (c == '\'') continue;
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters. They count as letters, so that
        // an accented letter does not split the word it stands in.
        if (is_alpha(c) || is_digit(c) || static_cast<unsigned char>(c) >= 0x80)
            word += to_lower(c);
        else
            flush();
    }
    // The loop files a word when it meets a separator; a word that runs to the end of the text is
    // filed here.
    flush();
    return result;
}

// `words` has to be spelt as Words::joined() gives it, or the entry can't match: lower case,
// single blanks, no punctuation, no apostrophes and no number.
struct Phrase {
    std::string_view words;
    CsvField field;
};

// Headings that are one field, whichever program wrote them.
constexpr Phrase single_fields[] = {
    {"first name", CsvField::first_name},
    {"firstname", CsvField::first_name},
    {"given name", CsvField::first_name},
    {"forename", CsvField::first_name},
    {"first", CsvField::first_name},
    {"middle name", CsvField::middle_name},
    {"middle names", CsvField::middle_name},
    {"additional name", CsvField::middle_name},
    {"additional names", CsvField::middle_name},
    {"middle", CsvField::middle_name},
    {"last name", CsvField::last_name},
    {"lastname", CsvField::last_name},
    {"family name", CsvField::last_name},
    {"surname", CsvField::last_name},
    {"last", CsvField::last_name},
    {"name", CsvField::full_name},
    {"full name", CsvField::full_name},
    {"fullname", CsvField::full_name},
    {"display name", CsvField::full_name},
    {"contact name", CsvField::full_name},
    {"formatted name", CsvField::full_name},
    {"file as", CsvField::full_name},
    {"title", CsvField::prefix},  // Outlook's: Mr., Dr.
    {"name prefix", CsvField::prefix},
    {"prefix", CsvField::prefix},
    {"salutation", CsvField::prefix},
    {"name suffix", CsvField::suffix},
    {"suffix", CsvField::suffix},
    {"nickname", CsvField::nickname},
    {"nick name", CsvField::nickname},
    {"short name", CsvField::nickname},
    {"company", CsvField::organisation},
    {"company name", CsvField::organisation},
    {"organization", CsvField::organisation},
    {"organisation", CsvField::organisation},
    {"organization name", CsvField::organisation},
    {"organisation name", CsvField::organisation},
    {"employer", CsvField::organisation},
    {"department", CsvField::department},
    {"organization department", CsvField::department},
    {"organisation department", CsvField::department},
    {"job title", CsvField::job_title},
    {"organization title", CsvField::job_title},
    {"organisation title", CsvField::job_title},
    {"position", CsvField::job_title},
    {"birthday", CsvField::birthday},
    {"birth date", CsvField::birthday},
    {"birthdate", CsvField::birthday},
    {"date of birth", CsvField::birthday},
    {"dob", CsvField::birthday},
    {"birth year", CsvField::birth_year},
    {"birth month", CsvField::birth_month},
    {"birth day", CsvField::birth_day},
    {"anniversary", CsvField::anniversary},
    {"notes", CsvField::note},
    {"note", CsvField::note},
    {"comments", CsvField::note},
    {"comment", CsvField::note},
    {"labels", CsvField::groups},
    {"group membership", CsvField::groups},
    {"groups", CsvField::groups},
    {"group", CsvField::groups},
    {"categories", CsvField::groups},
    {"category", CsvField::groups},
    {"tags", CsvField::groups},
};

// The parts of a postal address after the words that say whose it is.
CsvField address_part(const Words& words) {
    // The order decides headings with several of these words. "Address" is tested last because it
    // often stands beside a more exact word: "Home Address City" is a city, and "Extended Address"
    // the extended part.
    if (words.has("street")) return CsvField::street;
    if ((words.has("po") && words.has("box")) || words.has("pobox")) return CsvField::po_box;
    if (words.has_any({"city", "town", "locality"})) return CsvField::city;
    if (words.has_any({"state", "region", "province", "county"})) return CsvField::region;
    if (words.has_any({"zip", "zipcode", "postcode", "postal"}) || (words.has("post") && words.has("code")))
        return CsvField::postal_code;
    if (words.has("country")) return CsvField::country;
    if (words.has("extended")) return CsvField::extended_address;
    if (words.has("formatted")) return CsvField::formatted_address;
    if (words.has("address")) return CsvField::address;
    return CsvField::none;
}

// Google's "E-mail 1 - Value", "Address 2 - City", "Organization 1 - Title".
CsvColumn google_column(const Words& group, const Words& part) {
    CsvColumn column;
    // A group without a number is the first, so "E-mail - Value" and "E-mail 1 - Label" belong
    // together.
    const int n = group.number == 0 ? 1 : group.number;
    const Bytes words = group.joined();
    // The key that joins the columns of one entry: "E-mail 2 - Label" and "E-mail 2 - Value" both
    // give "email 2". It has to come out the same for each of them, so it is built from the part
    // before the dash alone.
    column.group = words + ' ' + std::to_string(n);
    const bool is_kind = part.has("type") || part.has("label");
    const bool is_value = part.has("value");
    if (words == "email" || words == "phone" || words == "website" || words == "im" || words == "event") {
        if (is_kind)
            column.field = CsvField::kind;
        else if (words == "im" && part.has("service"))
            column.field = CsvField::im_service;
        else if (is_value)
            column.field = words == "email"   ? CsvField::email
                           : words == "phone" ? CsvField::phone
                           : words == "im"    ? CsvField::im
                           : words == "event" ? CsvField::event
                                              : CsvField::web;
    } else if (words == "address") {
        column.field = is_kind ? CsvField::kind : address_part(part);
        // "Address 1 - Street" is the street: no address column is.
        if (column.field == CsvField::address) column.field = CsvField::none;
    } else if ((words == "organization" || words == "organisation") && n == 1) {
        // The contact's organisation is a field of its own and not a group. A second organisation
        // fails the test for n == 1 and its columns stay without a field.
        column.group.clear();
        const Bytes what = part.joined();
        column.field = what == "name"         ? CsvField::organisation
                       : what == "title"      ? CsvField::job_title
                       : what == "department" ? CsvField::department
                                              : CsvField::none;
    }
    if (column.field == CsvField::none) column.group.clear();
    return column;
}

// The kind a heading's words say: "work" for Business and Company.
Bytes place_of(const Words& words) {
    // Home words are looked for before work words, so a heading with both is "home". "Other" is
    // returned as a label with its capital, and phone_kind compares it in that spelling.
    if (words.has_any({"home", "personal", "private"})) return "home";
    if (words.has_any({"work", "business", "company", "office"})) return "work";
    if (words.has("other")) return "Other";
    return {};
}

bool is_phone(const Words& words) {
    return words.has_any({"phone", "telephone", "tel", "mobile", "cell", "cellphone", "fax", "pager", "callback",
                          "isdn", "telex", "tty"});
}

// What a phone column's words say of its kind; what none says, the heading
// itself without "Phone" and "Number".
Bytes phone_kind(const Words& words, std::string_view heading) {
    // From the most telling word to the least: "Mobile Phone" is "cell", "Home Fax" is "home,fax",
    // "Other Fax" just "fax", "Business Phone 2" is "work" and "Primary Phone" is "pref". "Other
    // Phone" passes all of these and gets its label from the heading's text below.
    if (words.has_any({"mobile", "cell", "cellphone"})) return "cell";
    const Bytes place = place_of(words);
    if (words.has("fax")) return place.empty() || place == "Other" ? Bytes("fax") : place + ",fax";
    if (words.has("pager")) return "pager";
    if (words.has("car")) return "car";
    if (words.has("isdn")) return "isdn";
    if (words.has("tty")) return "textphone";
    if (!place.empty() && place != "Other") return place;
    if (words.has("primary")) return "pref";
    Bytes rest;
    // Works on the heading as written, not on its words, so the label keeps its capitals and
    // apostrophe: "Assistant's Phone" gives "Assistant's". The leading blank means that a plain
    // "Phone" is not cut here and ends with an empty kind.
    for (const std::string_view word : {" Phone", " Number", " phone", " number"}) {
        const std::size_t at = heading.find(word);
        if (at != std::string_view::npos) {
            rest = Bytes(trim_blanks(heading.substr(0, at)));
            break;
        }
    }
    // A heading without a word for telephone is itself the label: "Callback" stays "Callback".
    if (rest.empty() && !words.has_any({"phone", "telephone", "tel"})) rest = Bytes(trim_blanks(heading));
    return rest;
}

}  // namespace

// True for the parts of a postal address and nothing else. group_of in the reader relies on it to
// put these fields into an address group, after it has dealt with e-mail, phone, web, IM and event
// itself.
bool is_address_part(CsvField field) {
    switch (field) {
        case CsvField::street:
        case CsvField::address:
        case CsvField::extended_address:
        case CsvField::po_box:
        case CsvField::city:
        case CsvField::region:
        case CsvField::postal_code:
        case CsvField::country:
        case CsvField::formatted_address: return true;
        default: return false;
    }
}

// Tries the dashed form first, then the exact phrases, then web, e-mail, IM, phone and address by
// single words. The order settles headings that fit several: "Email Address" and "Web Address"
// have to be caught before the address test sees them. A heading that fits none gives a column
// with the field none.
CsvColumn csv_column(std::string_view heading) {
    heading = trim_blanks(heading);
    // The dash needs a blank on both sides, so the hyphen of "E-mail" does not split the heading.
    // The 3 skips the blank, the dash and the blank.
    if (const std::size_t dash = heading.find(" - "); dash != std::string_view::npos)
        return google_column(words_of(heading.substr(0, dash)), words_of(heading.substr(dash + 3)));

    const Words words = words_of(heading);
    const Bytes joined = words.joined();
    CsvColumn column;
    if (words.number == 0)
        for (const Phrase& phrase : single_fields)
            if (joined == phrase.words) {
                // Reached just for headings without a number. joined() leaves the number out, so
                // "Company 2" would otherwise pass for "company".
                column.field = phrase.field;
                return column;
            }
    const int n = words.number;
    if (words.has_any({"web", "website", "url", "homepage"}) || joined == "home page") {
        column.field = CsvField::web;
        column.group = "web " + std::to_string(n == 0 ? 1 : n);
        return column;
    }
    if (words.has("email") || joined == "mail") {
        // "E-mail 2 Display Name" and "E-mail Type" hold no address, so the column is returned
        // with the field none.
        if (words.has_any({"type", "display"})) return column;
        column.field = CsvField::email;
        column.kind = place_of(words);
        // A word for the place in the list goes before the number: "Secondary Email" is 2, "E-mail
        // 3 Address" is 3, "Primary Email" is 1. The index is part of the key, which keeps the
        // addresses in groups of their own.
        const int index = words.has("secondary") ? 2 : words.has("third") ? 3 : n == 0 ? 1 : n;
        column.group = "email " + column.kind + ' ' + std::to_string(index);
        return column;
    }
    if (joined == "screen name" || joined == "im" || joined == "instant messenger" ||
        words.has_any({"jabber", "xmpp", "skype", "icq", "aim"})) {
        column.field = CsvField::im;
        column.group = "im " + joined + ' ' + std::to_string(n);
        return column;
    }
    if (is_phone(words)) {
        column.field = CsvField::phone;
        // The whole heading and its number make the key, so "Home Phone" and "Home Phone 2" are
        // two groups, though both have the kind "home".
        column.group = "phone " + joined + ' ' + std::to_string(n);
        column.kind = phone_kind(words, heading);
        return column;
    }
    const CsvField part = address_part(words);
    if (part != CsvField::none) {
        column.field = part;
        column.kind = place_of(words);
        // The place alone is the key: "Home Street", "Home City" and "Home Country" meet in
        // "address home" and make one address.
        column.group = "address " + column.kind;
        // Counted from 0: "Home Street" and "Home Street 1" give 0, "Home Street 2" gives 1. The
        // reader uses the value to put the lines in order.
        if (part == CsvField::street || part == CsvField::address) column.line = n >= 2 ? n - 1 : 0;
        return column;
    }
    return column;
}

}  // namespace orv::interchange
