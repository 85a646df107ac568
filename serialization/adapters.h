// SPDX-License-Identifier: MIT
#pragma once
// The adapter family: serialize(archive, member, name) describes one member
// for both directions. Each adapter asks is_storing once and then stores or
// loads. A describable class provides class_name() and serialize(IArchive&).

#include <concepts>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "serialization/archive.h"
#include "serialization/error.h"
#include "serialization/registry.h"

namespace orv {

template <class T>
concept Describable = requires(T& object, IArchive& archive) {
    object.serialize(archive);
    { object.class_name() } -> std::convertible_to<std::string_view>;
};

// Element names of containers: V0, V1, ... and K0, K1, ... as "%d" prints them.
Bytes container_element_name(char prefix, std::size_t index);

void serialize(IArchive& archive, Bytes& value, std::string_view name);
void serialize(IArchive& archive, UnsignedLong& value, std::string_view name);
void serialize(IArchive& archive, SignedInt& value, std::string_view name);
void serialize(IArchive& archive, SignedShort& value, std::string_view name);
void serialize(IArchive& archive, UnsignedShort& value, std::string_view name);
void serialize(IArchive& archive, double& value, std::string_view name);
void serialize(IArchive& archive, float& value, std::string_view name);
void serialize(IArchive& archive, bool& value, std::string_view name);
void serialize(IArchive& archive, Guid& value, std::string_view name);

template <Describable T>
void serialize(IArchive& archive, T& object, std::string_view name);
template <class Root>
void serialize(IArchive& archive, std::unique_ptr<Root>& pointer, std::string_view name);
template <class T>
void serialize(IArchive& archive, std::vector<T>& elements, std::string_view name);
template <class K, class V, class Compare>
void serialize(IArchive& archive, std::map<K, V, Compare>& entries, std::string_view name);

namespace detail {
inline UnsignedInt element_count(std::size_t size) {
    if (size > std::numeric_limits<UnsignedInt>::max()) throw_error("container too large to store");
    return static_cast<UnsignedInt>(size);
}
}  // namespace detail

// Object held by value: a class element whose derived_type is read on load
// and not used.
template <Describable T>
void serialize(IArchive& archive, T& object, std::string_view name) {
    if (archive.is_storing()) {
        archive.begin_class(object.class_name(), name, false);
        object.serialize(archive);
        archive.end_class();
    } else {
        Bytes derived_type;
        archive.read_string("class", "derived_type", derived_type);
        object.serialize(archive);
    }
}

// Object held through a root-class pointer: written with its class name and
// made again by that name through the root's registry.
template <class Root>
void serialize(IArchive& archive, std::unique_ptr<Root>& pointer, std::string_view name) {
    if (archive.is_storing()) {
        if (!pointer) throw_error("cannot store an empty pointer as " + Bytes(name));
        archive.begin_class(pointer->class_name(), name, true);
        pointer->serialize(archive);
        archive.end_class();
    } else {
        Bytes derived_type;
        archive.read_string("class", "derived_type", derived_type);
        pointer = root_registry<Root>().create(derived_type);
        pointer->serialize(archive);
    }
}

// Elements are read one by one and appended, so a failed load keeps the
// elements completed so far. Room is made for the stored count at once only
// as far as the input left could hold that many elements; the rest grows as
// they arrive.
template <class T>
void serialize(IArchive& archive, std::vector<T>& elements, std::string_view name) {
    if (archive.is_storing()) {
        archive.begin_container("vector", name, detail::element_count(elements.size()));
        for (std::size_t i = 0; i < elements.size(); ++i)
            serialize(archive, elements[i], container_element_name('V', i));
        archive.end_container("vector");
    } else {
        elements.clear();
        UnsignedInt count = 0;
        archive.read_unsigned_int("vector", "count", count);
        elements.reserve(archive.believable_count(count, sizeof(T)));
        for (UnsignedInt i = 0; i < count; ++i) {
            // Read in place, so that a large element is not moved once more;
            // one that fails to load is taken out again.
            T& element = elements.emplace_back();
            try {
                serialize(archive, element, name);
            } catch (...) {
                elements.pop_back();
                throw;
            }
        }
    }
}

// Stores `count` key/value pairs, in their order, as a "map" container with
// the names K<i> and V<i>; any ordered range of pairs, such as a std::map.
template <class Entries>
void store_map(IArchive& archive, Entries& entries, std::size_t count, std::string_view name) {
    archive.begin_container("map", name, detail::element_count(count));
    std::size_t i = 0;
    for (auto& [stored_key, value] : entries) {
        auto key = stored_key;  // adapters take their member by reference
        serialize(archive, key, container_element_name('K', i));
        serialize(archive, value, container_element_name('V', i));
        ++i;
    }
    archive.end_container("map");
}

// Entries in ascending key order as K<i>, V<i>; on load a repeated key keeps
// the value read last.
template <class K, class V, class Compare>
void serialize(IArchive& archive, std::map<K, V, Compare>& entries, std::string_view name) {
    if (archive.is_storing()) {
        store_map(archive, entries, entries.size(), name);
    } else {
        entries.clear();
        UnsignedInt count = 0;
        archive.read_unsigned_int("map", "count", count);
        for (UnsignedInt i = 0; i < count; ++i) {
            K key{};
            serialize(archive, key, name);
            V value{};
            serialize(archive, value, name);
            entries.insert_or_assign(std::move(key), std::move(value));
        }
    }
}

}  // namespace orv
