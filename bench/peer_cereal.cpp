// SPDX-License-Identifier: MIT
// The peer model described for cereal, saved and loaded with its XML archives.

#include <istream>
#include <sstream>

#include <cereal/archives/xml.hpp>
#include <cereal/types/base_class.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "bench/peer_model.h"

namespace orv::bench::peer {

// Describes the peer types for cereal, one serialize template per type for both saving and
// loading. The archive is called with named members and either writes them or fills them in, going
// from the book's map down to the events. Each name becomes an XML element that loading looks for,
// so saving and loading must agree on them.
template <class Archive>
void serialize(Archive& archive, Address& a) {
    archive(cereal::make_nvp("name_or_number", a.name_or_number), cereal::make_nvp("street", a.street),
            cereal::make_nvp("town", a.town), cereal::make_nvp("state", a.state), cereal::make_nvp("code", a.code),
            cereal::make_nvp("country", a.country));
}

template <class Archive>
void serialize(Archive& archive, Date& d) {
    archive(cereal::make_nvp("year", d.year), cereal::make_nvp("month", d.month), cereal::make_nvp("day", d.day),
            cereal::make_nvp("hour", d.hour), cereal::make_nvp("minute", d.minute),
            cereal::make_nvp("second", d.second));
}

template <class Archive>
void serialize(Archive& archive, Event& e) {
    archive(cereal::make_nvp("date", e.date), cereal::make_nvp("kind", e.kind), cereal::make_nvp("details", e.details));
}

template <class Archive>
void serialize(Archive& archive, Birthday& e) {
    // base_class stores the Event part and also tells cereal that Birthday derives from Event,
    // which it needs to handle a Birthday through a pointer to Event.
    archive(cereal::base_class<Event>(&e));
}
template <class Archive>
void serialize(Archive& archive, Meeting& e) {
    archive(cereal::base_class<Event>(&e));
}
template <class Archive>
void serialize(Archive& archive, Gig& e) {
    archive(cereal::base_class<Event>(&e));
}

template <class Archive>
void serialize(Archive& archive, Contact& c) {
    archive(cereal::make_nvp("first", c.first), cereal::make_nvp("last", c.last), cereal::make_nvp("email", c.email),
            cereal::make_nvp("addresses", c.addresses), cereal::make_nvp("events", c.events));
}

std::size_t cereal_save(const Book& book, std::string& text) {
    std::ostringstream stream;
    {
        // cereal builds the document in memory and prints it to the stream only when the archive
        // is destroyed; without this block the text taken below would be empty.
        cereal::XMLOutputArchive archive(stream);
        archive(cereal::make_nvp("contacts", book));
    }
    text = std::move(stream).str();
    return text.size();
}

std::size_t cereal_load(std::string_view text, Book& book) {
    MemoryBuffer buffer(text);
    std::istream stream(&buffer);
    // The constructor already reads and parses the whole stream, so malformed XML throws here,
    // before the book is touched.
    cereal::XMLInputArchive archive(stream);
    archive(cereal::make_nvp("contacts", book));
    return book.size();
}

}  // namespace orv::bench::peer

// Ties each class to a name written beside the object, by which loading picks the type to create.
// It covers the archives whose headers come before it.
CEREAL_REGISTER_TYPE(orv::bench::peer::Birthday)
CEREAL_REGISTER_TYPE(orv::bench::peer::Meeting)
CEREAL_REGISTER_TYPE(orv::bench::peer::Gig)
