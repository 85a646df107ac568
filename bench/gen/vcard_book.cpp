#include "bench/gen/vcard_book.h"

#include <array>
#include <string_view>

#include "bench/gen/book_generator.h"
#include "model/events.h"

namespace orv::bench {

namespace {

// splitmix64, as the book generator uses.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>((next() >> 32) * n >> 32); }
    template <std::size_t N>
    std::string_view pick(const std::array<std::string_view, N>& items) {
        return items[below(static_cast<std::uint32_t>(N))];
    }

private:
    std::uint64_t state_;
};

constexpr std::array<std::string_view, 6> phone_kinds = {"cell", "home", "work", "cell,voice", "work,fax", "main"};
constexpr std::array<std::string_view, 4> email_kinds = {"home", "work", "internet,home",
                                                         "Football club;TYPE=internet"};
constexpr std::array<std::string_view, 3> address_kinds = {"home", "work", "home,pref"};
constexpr std::array<std::string_view, 6> notes = {
    "Met at the conference, table 4.",    "Prefers calls after 6 pm.",  "Allergic to nuts; bring the other cake.",
    "Old address:\n12 High Road\nOxford", "Speaks German and Spanish.", "Introduced by Maria"};
constexpr std::array<std::string_view, 4> kept = {"ORG:Example Ltd;Sales", "TITLE:Project manager",
                                                  "CATEGORIES:Friends,Work", "URL:https://example.org/people"};

std::string digits(Random& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random.below(10));
    return text;
}

std::string hex(Random& random, int count) {
    static constexpr char letters[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < count; ++i) text += letters[random.below(16)];
    return text;
}

}  // namespace

ContactBook generate_vcard_book(std::size_t contacts, std::uint64_t seed) {
    ContactBook book = generate_book(contacts, seed);
    Random random(seed ^ 0x5eedULL);
    for (auto& [id, contact] : book) {
        contact.m_uid = "urn:uuid:" + hex(random, 8) + '-' + hex(random, 4) + "-4" + hex(random, 3) + "-a" +
                        hex(random, 3) + '-' + hex(random, 12);
        contact.m_email_kind = random.pick(email_kinds);
        for (std::uint32_t p = 1 + random.below(3); p > 0; --p)
            contact.m_phones.push_back(
                Phone{Bytes(random.pick(phone_kinds)), "+44 " + digits(random, 4) + ' ' + digits(random, 6)});
        for (std::uint32_t e = random.below(3); e > 0; --e)
            contact.m_emails.push_back(
                EmailAddress{Bytes(random.pick(email_kinds)), contact.m_first + digits(random, 2) + "@mail.example"});
        for (Address& address : contact.m_addresses) address.kind = random.pick(address_kinds);
        // Birthdays as address books hold them: a day, no time, no details.
        for (auto& event : contact.m_events) {
            auto* birthday = dynamic_cast<Birthday*>(event.get());
            if (birthday == nullptr) continue;
            const DateTime date = birthday->m_date;
            birthday->m_date.set_date_time(date.year(), date.month(), date.day(), 0, 0, 0);
            birthday->m_details.clear();
        }
        if (random.below(3) == 0) contact.m_note = random.pick(notes);
        if (random.below(4) == 0) contact.m_kept.emplace_back(random.pick(kept));
    }
    return book;
}

}  // namespace orv::bench
