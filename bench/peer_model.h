// SPDX-License-Identifier: MIT
#pragma once
// The contact model as a user of cereal or Boost.Serialization would write
// it: the same members, events held through a polymorphic base, a map of
// contacts by id. Each library's description lives in its own source file.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "model/contact_book.h"

namespace orv::bench::peer {

struct Address {
    std::string name_or_number, street, town, state, code, country;
};

struct Date {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct Event {
    virtual ~Event() = default;
    Date date;
    std::string kind;
    std::string details;
};
struct Birthday final : Event {};
struct Meeting final : Event {};
struct Gig final : Event {};

struct Contact {
    std::string first, last, email;
    std::vector<Address> addresses;
    std::vector<std::unique_ptr<Event>> events;
};

using Book = std::map<std::uint32_t, Contact>;

Book from_book(const ContactBook& book);
// Same contacts (e-mail included), addresses and events (class, date, texts) as `book`.
bool same_content(const Book& peer_book, const ContactBook& book);

// Reading a text in memory as a stream, without copying it.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(std::string_view text) {
        char* begin = const_cast<char*>(text.data());  // read only: no put area
        setg(begin, begin, begin + text.size());
    }
};

// Each returns the text's size (saves) or the number of contacts (loads).
std::size_t cereal_save(const Book& book, std::string& text);
std::size_t cereal_load(std::string_view text, Book& book);
std::size_t boost_save(const Book& book, std::string& text);
std::size_t boost_load(std::string_view text, Book& book);

}  // namespace orv::bench::peer
