// SPDX-License-Identifier: MIT
#include "bench/gen/book_generator.h"

#include <array>
#include <memory>
#include <string_view>

#include "bench/gen/split_mix.h"
#include "model/events.h"

namespace orv::bench {

namespace {

constexpr std::array<std::string_view, 32> first_names = {
    "Ann",    "Peter",  "Maria",   "John",     "Olivia", "James",   "Sophie", "Liam",   "Emma",   "Noah",   "Charlotte",
    "Oliver", "Amelia", "William", "Isabella", "Lucas",  "Mia",     "Henry",  "Evelyn", "Jack",   "Harper", "Samuel",
    "Grace",  "Daniel", "Chloe",   "Thomas",   "Zoe",    "Matthew", "Lily",   "Joseph", "Hannah", "Aiden"};
// 32 first and 32 last names give 1024 pairs, so larger books must repeat names; only the id tells
// such contacts apart. The apostrophe in O'Neill also reaches the e-mail text.
constexpr std::array<std::string_view, 32> last_names = {
    "Lee",    "Smith", "Johnson", "Brown",   "O'Neill", "Garcia", "Miller", "Davis",  "Wilson",   "Taylor",  "Anderson",
    "Thomas", "Moore", "Martin",  "Jackson", "White",   "Harris", "Clark",  "Lewis",  "Robinson", "Walker",  "Young",
    "Allen",  "King",  "Wright",  "Scott",   "Green",   "Baker",  "Adams",  "Nelson", "Hill",     "Campbell"};
constexpr std::array<std::string_view, 24> street_names = {
    "High",   "Station", "Church", "Mill",   "Park",    "Victoria", "Green",  "Manor",
    "Kings",  "Queens",  "New",    "School", "North",   "South",    "London", "Chapel",
    "Albert", "Windsor", "Grange", "Meadow", "Orchard", "Castle",   "Bridge", "Market"};
constexpr std::array<std::string_view, 8> street_kinds = {"Road",  "Street", "Lane", "Avenue",
                                                          "Close", "Drive",  "Way",  "Gardens"};
constexpr std::array<std::string_view, 24> towns = {
    "Oxford",     "Cambridge", "Bristol", "Leeds",     "York",       "Bath",      "Norwich", "Exeter",
    "Manchester", "Glasgow",   "Cardiff", "Brighton",  "Boston",     "Portland",  "Austin",  "Denver",
    "Seattle",    "Toronto",   "Dublin",  "Edinburgh", "Wellington", "Melbourne", "Chester", "Durham"};
// Two of the twelve entries are blank, so about one address in six has no state.
constexpr std::array<std::string_view, 12> states = {"",        "",      "Oxfordshire", "Yorkshire", "Massachusetts",
                                                     "Oregon",  "Texas", "Ontario",     "Leinster",  "Victoria",
                                                     "Lothian", "Devon"};
// UK and USA stand twice to double their weight: a quarter of the draws each, against an eighth
// for the others.
constexpr std::array<std::string_view, 8> countries = {"UK",        "USA",         "Canada", "Ireland",
                                                       "Australia", "New Zealand", "UK",     "USA"};
constexpr std::array<std::string_view, 24> details = {
    "cake and candles",       "lunch at noon",          "bring the slides",          "front row tickets",
    "call before leaving",    "quarterly review",       "surprise party at the pub", "dinner and drinks",
    "book the table for six", "gift: a good novel",     "meet at the station",       "sound check at 6",
    "contract renewal",       "coffee near the office", "remember the flowers",      "support act starts early",
    "project kick-off",       "anniversary card",       "parking is tight there",    "bring the guitar",
    "budget planning",        "invite the neighbours",  "travel by train",           "ask about the new job"};

Bytes letters(SplitMix64& random, int count) {
    Bytes text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('A' + random.below(26));
    return text;
}

Address make_address(SplitMix64& random) {
    Address address;
    address.name_or_number = std::to_string(1 + random.below(250));
    address.street = Bytes(random.pick(street_names)) + ' ' + Bytes(random.pick(street_kinds));
    address.town = random.pick(towns);
    address.state = random.pick(states);
    // Half of the codes look like "AB1 2CD", the rest are five digits. The digits stay text, so a
    // leading zero as in "04210" is kept.
    address.code = random.below(2) == 0
                       ? letters(random, 2) + random.digits(1) + ' ' + random.digits(1) + letters(random, 2)
                       : random.digits(5);
    address.country = random.pick(countries);
    return address;
}

std::unique_ptr<IEvent> make_event(SplitMix64& random) {
    std::unique_ptr<IEvent> event;
    switch (random.below(3)) {
        case 0: event = std::make_unique<Birthday>(); break;
        case 1: event = std::make_unique<Meeting>(); break;
        default: event = std::make_unique<Gig>(); break;
    }
    DateTime when;
    // Each range yields real dates: years 1950 to 2029, days up to 28 because every month has
    // them, and minutes in steps of five from 0 to 55.
    when.set_date_time(static_cast<SignedInt>(1950 + random.below(80)), static_cast<SignedInt>(1 + random.below(12)),
                       static_cast<SignedInt>(1 + random.below(28)), static_cast<SignedInt>(random.below(24)),
                       static_cast<SignedInt>(random.below(12) * 5), 0);
    Bytes text(random.pick(details));
    // A third of the texts get a second part. It is drawn from the same table, so it can repeat
    // the first.
    if (random.below(3) == 0) text += ", " + Bytes(random.pick(details));
    event->set(when, text);
    return event;
}

}  // namespace

ContactBook generate_book(std::size_t contacts, std::uint64_t seed, std::size_t photo_every) {
    SplitMix64 random(seed);
    ContactBook book;
    UnsignedLong id = 0;
    for (std::size_t i = 0; i < contacts; ++i) {
        // Ids ascend with occasional gaps, as after deletions in another tool.
        id += 1 + (random.below(8) == 0 ? random.below(5) : 0);
        const Bytes first(random.pick(first_names));
        const Bytes last(random.pick(last_names));
        Contact contact(first, last, first + '.' + last + "@example.org");
        for (std::uint32_t a = random.below(4); a > 0; --a) contact.m_addresses.push_back(make_address(random));
        for (std::uint32_t e = random.below(5); e > 0; --e) contact.m_events.push_back(make_event(random));
        if (photo_every > 0 && i % photo_every == 0) {
            // A JPEG's first bytes, then bytes that compress as little as an image's.
            Photo& photo = contact.change_card().m_photo;
            photo.m_media_type = "image/jpeg";
            photo.m_data = "\xFF\xD8\xFF\xE0";
            for (std::uint32_t n = 10240 + random.below(20480); n > 0; --n)
                photo.m_data += static_cast<char>(random.below(256));
        }
        book[id] = std::move(contact);
    }
    return book;
}

}  // namespace orv::bench
