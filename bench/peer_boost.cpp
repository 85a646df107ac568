// SPDX-License-Identifier: MIT
// The peer model described for Boost.Serialization, saved and loaded with
// its XML archives.

#include <istream>
#include <sstream>

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/unique_ptr.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>

#include "bench/peer_model.h"

namespace boost::serialization {

using namespace orv::bench::peer;

// Tells the library how each peer type is stored, with one serialize template per type that works
// both ways: `&` writes the members to an output archive and fills them from an input archive.
// Saving or loading a book goes from the map down through contacts to their addresses and events.
// The order and names given here are the XML layout, so changing them makes earlier saved text
// unreadable.
template <class Archive>
void serialize(Archive& archive, Address& a, unsigned /*version*/) {
    archive& make_nvp("name_or_number", a.name_or_number) & make_nvp("street", a.street) & make_nvp("town", a.town) &
        make_nvp("state", a.state) & make_nvp("code", a.code) & make_nvp("country", a.country);
}

template <class Archive>
void serialize(Archive& archive, Date& d, unsigned /*version*/) {
    archive& make_nvp("year", d.year) & make_nvp("month", d.month) & make_nvp("day", d.day) & make_nvp("hour", d.hour) &
        make_nvp("minute", d.minute) & make_nvp("second", d.second);
}

template <class Archive>
void serialize(Archive& archive, Event& e, unsigned /*version*/) {
    archive& make_nvp("date", e.date) & make_nvp("kind", e.kind) & make_nvp("details", e.details);
}

template <class Archive>
void serialize(Archive& archive, Birthday& e, unsigned /*version*/) {
    // Going through base_object, not calling Event's serialize directly, also records that
    // Birthday derives from Event, which the library needs to convert pointers between them.
    archive& make_nvp("Event", base_object<Event>(e));
}
template <class Archive>
void serialize(Archive& archive, Meeting& e, unsigned /*version*/) {
    archive& make_nvp("Event", base_object<Event>(e));
}
template <class Archive>
void serialize(Archive& archive, Gig& e, unsigned /*version*/) {
    archive& make_nvp("Event", base_object<Event>(e));
}

template <class Archive>
void serialize(Archive& archive, Contact& c, unsigned /*version*/) {
    archive& make_nvp("first", c.first) & make_nvp("last", c.last) & make_nvp("email", c.email) &
        make_nvp("addresses", c.addresses) & make_nvp("events", c.events);
}

}  // namespace boost::serialization

// Registers each class under its name, so that one saved through a pointer to Event can be made
// again as its own type. The macros belong outside any namespace and after the archive headers.
BOOST_CLASS_EXPORT(orv::bench::peer::Birthday)
BOOST_CLASS_EXPORT(orv::bench::peer::Meeting)
BOOST_CLASS_EXPORT(orv::bench::peer::Gig)

namespace orv::bench::peer {

std::size_t boost_save(const Book& book, std::string& text) {
    std::ostringstream stream;
    {
        // The archive writes its closing tag when destroyed, so the block must end before the text
        // is taken.
        boost::archive::xml_oarchive archive(stream);
        archive << boost::serialization::make_nvp("contacts", book);
    }
    text = std::move(stream).str();
    return text.size();
}

std::size_t boost_load(std::string_view text, Book& book) {
    MemoryBuffer buffer(text);
    std::istream stream(&buffer);
    // Declared after the buffer and stream it reads from, and so destroyed before them.
    boost::archive::xml_iarchive archive(stream);
    archive >> boost::serialization::make_nvp("contacts", book);
    return book.size();
}

}  // namespace orv::bench::peer
