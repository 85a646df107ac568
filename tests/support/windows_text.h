// SPDX-License-Identifier: MIT
#pragma once
// A contact file as the Windows program writes it (layout 1), spelt out line
// by line from the file's templates, for tests that compare a saved book with
// it byte for byte. Texts go in as they are: none may hold ", < or >.

#include <string>
#include <vector>

namespace orv::test {

struct WindowsAddress {
    std::string name_or_number, street, town, state, code, country;
};

struct WindowsEvent {
    std::string type;  // Birthday, Meeting or Gig, which is also its kind text
    int year, month, day, hour, minute;
    std::string details;
};

struct WindowsContact {
    unsigned id;
    std::string first, last;
    std::vector<WindowsAddress> addresses;
    std::vector<WindowsEvent> events;
};

inline std::string windows_text(const std::vector<WindowsContact>& contacts) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<root version=\"1\">\n";
    const auto line = [&text](int depth, const std::string& content) {
        text.append(static_cast<std::size_t>(depth), '\t');
        text += content + "\n";
    };
    const auto string = [&line](int depth, const std::string& name, const std::string& value) {
        line(depth,
             "<string name=\"" + name + "\" length=\"" + std::to_string(value.size()) + "\" value=\"" + value + "\"/>");
    };
    const auto vector = [&line](int depth, const std::string& name, std::size_t count) {
        line(depth, "<vector name=\"" + name + "\" count=\"" + std::to_string(count) + "\" >");
    };
    const auto item = [&line](int depth, const std::string& type, std::size_t index) {
        line(depth, "<class derived_type=\"" + type + "\" name=\"V" + std::to_string(index) + "\" >");
    };
    // A closing line stands one TAB deeper than its opening line.
    line(0, "<map name=\"contacts\" count=\"" + std::to_string(contacts.size()) + "\" >");
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const WindowsContact& c = contacts[i];
        line(1, "<unsigned_long name=\"K" + std::to_string(i) + "\" value=\"" + std::to_string(c.id) + "\"/>");
        item(1, "Contact", i);
        string(2, "m_first", c.first);
        string(2, "m_last", c.last);
        vector(2, "m_addresses", c.addresses.size());
        for (std::size_t a = 0; a < c.addresses.size(); ++a) {
            const WindowsAddress& address = c.addresses[a];
            item(3, "Address", a);
            string(4, "name_or_number", address.name_or_number);
            string(4, "street", address.street);
            string(4, "town", address.town);
            string(4, "state", address.state);
            string(4, "code", address.code);
            string(4, "country", address.country);
            line(4, "</class>");
        }
        line(3, "</vector>");
        vector(2, "m_events", c.events.size());
        for (std::size_t e = 0; e < c.events.size(); ++e) {
            const WindowsEvent& event = c.events[e];
            item(3, event.type, e);
            vector(4, "m_date", 6);
            const int parts[] = {event.year, event.month, event.day, event.hour, event.minute, 0};
            for (int p = 0; p < 6; ++p)
                line(5, "<signed_int name=\"V" + std::to_string(p) + "\" value=\"" + std::to_string(parts[p]) + "\"/>");
            line(5, "</vector>");
            string(4, "m_event", event.type);
            string(4, "m_details", event.details);
            line(4, "</class>");
        }
        line(3, "</vector>");
        line(2, "</class>");
    }
    line(1, "</map>");
    text += "</root>\n";
    return text;
}

// What tests/data/book.xml, a file of the Windows program, holds.
inline std::vector<WindowsContact> windows_sample() {
    return {
        {2,
         "Ann",
         "Lee",
         {{"12", "High Road", "Oxford", "", "OX1 2AB", "UK"},
          {"Flat 3", "Mill Lane", "Cambridge", "Cambs", "CB2 1RT", "UK"}},
         {{"Birthday", 1990, 4, 12, 8, 30, "Cake & candles"}}},
        {5,
         "Bob",
         "O'Neil",
         {{"7", "Rue Verte", "Lyon", "", "69001", "France"}},
         {{"Meeting", 2024, 3, 5, 14, 15, "Budget review"}, {"Gig", 2023, 11, 30, 20, 0, "Jazz at the Blue Note"}}},
    };
}

}  // namespace orv::test
