// SPDX-License-Identifier: MIT
#include "bench/gen/vcard_book.h"

#include <array>
#include <string_view>

#include "bench/gen/book_generator.h"
#include "bench/gen/split_mix.h"
#include "model/events.h"

namespace orv::bench {

namespace {

// Takes a generated book and goes over it contact by contact, adding or replacing the fields an
// exported address book would have. One random sequence feeds the choices in turn, across all
// contacts, so an added, removed or moved draw changes what the later ones get. Events other than
// birthdays stay as the generator made them.
constexpr std::array<std::string_view, 6> phone_kinds = {"cell", "home", "work", "cell,voice", "work,fax", "main"};
// The last kind carries a ';' and a TYPE= inside its own text, so a kind is not just a list of
// plain words.
constexpr std::array<std::string_view, 4> email_kinds = {"home", "work", "internet,home",
                                                         "Football club;TYPE=internet"};
constexpr std::array<std::string_view, 3> address_kinds = {"home", "work", "home,pref"};
// One note holds line feeds, so some books have a value of several lines.
constexpr std::array<std::string_view, 6> notes = {
    "Met at the conference, table 4.",    "Prefers calls after 6 pm.",  "Allergic to nuts; bring the other cake.",
    "Old address:\n12 High Road\nOxford", "Speaks German and Spanish.", "Introduced by Maria"};

std::string hex(SplitMix64& random, int count) {
    static constexpr char letters[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < count; ++i) text += letters[random.below(16)];
    return text;
}

}  // namespace

ContactBook generate_vcard_book(std::size_t contacts, std::uint64_t seed) {
    ContactBook book = generate_book(contacts, seed);
    // Starts from another state than the seed given to generate_book: seed 1 becomes 0x5eec here.
    SplitMix64 random(seed ^ 0x5eedULL);
    for (auto& [id, contact] : book) {
        // Laid out as a random (version 4) UUID in groups of 8, 4, 4, 4 and 12 digits; the fixed 4
        // and a are its version and variant digits.
        contact.m_uid = "urn:uuid:" + hex(random, 8) + '-' + hex(random, 4) + "-4" + hex(random, 3) + "-a" +
                        hex(random, 3) + '-' + hex(random, 12);
        contact.m_email_kind = random.pick(email_kinds);
        // The count is drawn once, before the loop: below(3) gives 0 to 2, so 1 to 3 phones.
        for (std::uint32_t p = 1 + random.below(3); p > 0; --p)
            contact.m_phones.push_back(
                Phone{Bytes(random.pick(phone_kinds)), "+44 " + random.digits(4) + ' ' + random.digits(6)});
        for (std::uint32_t e = random.below(3); e > 0; --e)
            contact.m_emails.push_back(
                EmailAddress{Bytes(random.pick(email_kinds)), contact.m_first + random.digits(2) + "@mail.example"});
        for (Address& address : contact.m_addresses) address.kind = random.pick(address_kinds);
        // Birthdays as address books hold them: a day, no time, no details.
        for (auto& event : contact.m_events) {
            auto* birthday = dynamic_cast<Birthday*>(event.get());
            if (birthday == nullptr) continue;
            const DateTime date = birthday->m_date;
            birthday->m_date.set_date_time(date.year(), date.month(), date.day(), 0, 0, 0);
            birthday->m_details.clear();
        }
        // The note is drawn only when this test passes, so contacts use up different numbers of
        // draws.
        if (random.below(3) == 0) contact.m_note = random.pick(notes);
        // One of the fields people keep besides, on every fourth card.
        if (random.below(4) == 0) {
            // A second draw, from 0 to 3, so default stands for 3 and is as likely as each case.
            switch (random.below(4)) {
                case 0:
                    contact.change_card().m_org = "Example Ltd";
                    contact.change_card().m_org_units = {"Sales"};
                    break;
                case 1: contact.change_card().m_title = "Project manager"; break;
                case 2: contact.change_card().m_categories = {"Friends", "Work"}; break;
                default: contact.change_card().m_urls = {{"", "https://example.org/people"}}; break;
            }
        }
    }
    return book;
}

}  // namespace orv::bench
