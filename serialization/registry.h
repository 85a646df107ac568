// SPDX-License-Identifier: MIT
#pragma once
// Class registry: one per root class of a polymorphic family, mapping class
// names to creators, so that an object written with its class name can be
// made again by that name.

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "serialization/error.h"
#include "serialization/types.h"

namespace orv {

template <class Root>
class ICreator {
public:
    virtual ~ICreator() = default;
    // A new default-constructed object, or null when none was made.
    virtual std::unique_ptr<Root> create() const = 0;
    // Equal for every creator of one class, different between classes.
    virtual std::type_index type_id() const = 0;
};

template <class Root, class T>
class Creator final : public ICreator<Root> {
public:
    std::unique_ptr<Root> create() const override { return std::make_unique<T>(); }
    std::type_index type_id() const override { return typeid(T); }
};

template <class Root>
class Registry {
public:
    explicit Registry(Bytes family_name) : family_name_(std::move(family_name)) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Takes ownership of the creator in every outcome. Registering the same
    // class again under its name is harmless; another class under a taken
    // name is an error, and so is no creator at all.
    bool add(std::string_view class_name, std::unique_ptr<ICreator<Root>> creator) {
        if (!creator) throw_error("No creator given for " + Bytes(class_name) + " in root registry " + family_name_);
        const auto found = creators_.find(class_name);
        if (found == creators_.end()) {
            creators_.emplace(Bytes(class_name), std::move(creator));
            return true;
        }
        if (found->second->type_id() != creator->type_id())
            throw_error("Duplicate registration of " + Bytes(class_name) + " in root registry " + family_name_);
        return true;
    }

    std::unique_ptr<Root> create(std::string_view class_name) const {
        const auto found = creators_.find(class_name);
        if (found == creators_.end())
            throw_error("Cannot find " + Bytes(class_name) + " in root registry " + family_name_);
        std::unique_ptr<Root> object = found->second->create();
        if (!object) throw_error("Failed to create instance of " + Bytes(class_name) + " in root " + family_name_);
        return object;
    }

    bool contains(std::string_view class_name) const { return creators_.find(class_name) != creators_.end(); }
    std::size_t size() const { return creators_.size(); }
    const Bytes& family_name() const { return family_name_; }

private:
    Bytes family_name_;
    std::map<Bytes, std::unique_ptr<ICreator<Root>>, std::less<>> creators_;
};

// The single registry of a root class, made on first use and destroyed at
// exit in reverse order of creation. The root class names its family with a
// static static_class_name().
template <class Root>
Registry<Root>& root_registry() {
    static Registry<Root> registry(Root::static_class_name());
    return registry;
}

class Registration {
public:
    explicit Registration(Bytes class_name) : class_name_(std::move(class_name)) {}
    virtual ~Registration() = default;
    virtual bool register_class() const = 0;
    virtual const Bytes& registered_name() const { return class_name_; }

private:
    Bytes class_name_;
};

// Registers class T under `class_name` in the registry of Root.
template <class Root, class T>
class ClassRegistration final : public Registration {
public:
    using Registration::Registration;
    bool register_class() const override {
        return root_registry<Root>().add(registered_name(), std::make_unique<Creator<Root, T>>());
    }
};

// Lets registrations be written as one chain of add calls.
class RegistrationList {
public:
    RegistrationList& add(const Registration& registration) {
        registration.register_class();
        return *this;
    }
};

}  // namespace orv
