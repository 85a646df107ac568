// SPDX-License-Identifier: MIT
#pragma once
// What the interchange tests share: the corpus files, predictable UIDs,
// contacts written out as expected values, and a readable comparison.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/vcard_reader.h"
#include "interchange/vcard_writer.h"
#include "model/contact_book.h"
#include "model/events.h"

namespace orv::test {
using namespace orv::interchange;

// A file of tests/data/vcard.
Bytes corpus_file(std::string_view name);

// UIDs "urn:uuid:test-1", "urn:uuid:test-2", ... for cards without one.
ReadOptions numbered_uids();

// Reads with numbered_uids().
ReadResult read(std::string_view text);

// The contacts under ids 1, 2, 3, ...
ContactBook book_of(std::vector<Contact> contacts);

struct ExpectedEvent {
    std::string class_name;
    int year, month, day, hour = 0, minute = 0, second = 0;
    std::string kind = "";  // empty: the class name
    std::string details = "";
};

// A photo with its bytes as base64.
struct ExpectedPhoto {
    std::string media_type = "", base64 = "", uri = "", kind = "";
};

struct Expected {
    std::string first, last;
    std::string email = "", email_kind = "";
    std::vector<EmailAddress> emails = {};
    std::vector<Phone> phones = {};
    std::vector<Address> addresses = {};
    std::vector<ExpectedEvent> events = {};
    std::string note = "";
    std::string uid = "";  // empty: any
    std::string formatted_name = "";
    std::vector<std::string> prefixes = {}, additional_names = {}, suffixes = {}, nicknames = {};
    std::string org = "";
    std::vector<std::string> org_units = {};
    std::string title = "", role = "";
    std::vector<WebAddress> urls = {};
    std::vector<std::string> categories = {};
    ExpectedPhoto photo = {};
    std::vector<ImAddress> impps = {};
    std::vector<std::string> kept = {};
    // The kept lines after a 4.0 or 3.0 export and import, when they differ.
    std::optional<std::vector<std::string>> kept_in_4_0 = std::nullopt;
    std::optional<std::vector<std::string>> kept_in_3_0 = std::nullopt;
};

// An address in the order of ADR's components.
Address adr(std::string po_box, std::string extended, std::string street, std::string town, std::string state,
            std::string code, std::string country, std::string kind);

// Field-by-field expectations, so that a failure names the field.
void expect_contact(const Contact& actual, const Expected& expected, const std::string& where);

// A contact with just these names.
Contact named_contact(std::string first, std::string last);

std::unique_ptr<IEvent> make_event(const std::string& class_name, int year, int month, int day, int hour, int minute,
                                   const std::string& kind, const std::string& details);

// The warnings as "line N: ..." texts.
std::vector<std::string> warning_texts(const std::vector<ReadWarning>& warnings);

// Export, import, export: the second text must equal the first.
struct RoundTrip {
    Bytes first, second;
    ContactBook read_back;
    std::vector<ReadWarning> warnings;  // of reading the first text
};
RoundTrip round_trip(const ContactBook& book, VcardVersion version);

}  // namespace orv::test
