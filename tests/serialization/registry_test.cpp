// SPDX-License-Identifier: MIT
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "serialization/adapters.h"
#include "serialization/registry.h"
#include "tests/serialization/support.h"

namespace orv::test {
namespace {

// A polymorphic family of the tests' own, registered under the names a
// contact book uses, so the messages read as they do in the program.
class Entry {
public:
    // Objects are held and destroyed through pointers to Entry, so the destructor has to be
    // virtual.
    virtual ~Entry() = default;
    // Names the whole family: it is the registry's family name and the word that ends its error
    // messages.
    static const char* static_class_name() { return "IEvent"; }
    virtual const char* class_name() const = 0;
    virtual void serialize(IArchive& archive) = 0;
};

// The name is part of the type, so each name array gives a class of its own with its own type
// identity, which is what the duplicate check needs.
template <const char* Name>
class Named final : public Entry {
public:
    const char* class_name() const override { return Name; }
    // The qualification is needed: inside the class, the member serialize hides the free function
    // of the same name.
    void serialize(IArchive& archive) override { orv::serialize(archive, text, "text"); }
    Bytes text;
};

// Arrays at namespace scope, because a string literal cannot be a template argument.
constexpr char birthday_name[] = "Birthday";
constexpr char gig_name[] = "Gig";
constexpr char party_name[] = "Party";
using Birthday = Named<birthday_name>;
using Gig = Named<gig_name>;
using Party = Named<party_name>;

// Stands for a registered class whose creation yields nothing, which is a different failure from a
// name that was not registered.
class NullCreator final : public ICreator<Entry> {
public:
    std::unique_ptr<Entry> create() const override { return nullptr; }
    std::type_index type_id() const override { return typeid(NullCreator); }
};

// A second family, so that registries of different roots can be told apart.
class Person {
public:
    static const char* static_class_name() { return "Contact"; }
    const char* class_name() const { return "Contact"; }
    void serialize(IArchive&) {}
};

// The registries are shared by the whole process, so each test that needs the classes calls this
// first and does not depend on another test having run. Calling it again is allowed, as the first
// test checks.
void register_all() {
    RegistrationList()
        .add(ClassRegistration<Person, Person>("Contact"))
        .add(ClassRegistration<Entry, Birthday>("Birthday"))
        .add(ClassRegistration<Entry, Gig>("Gig"));
}

// Registering the same class under the same name twice leaves two entries and one person, with no
// error. The last check shows that root_registry gives the same object on each call.
TEST(Registry, RepeatedRegistrationIsHarmless) {
    register_all();
    register_all();
    EXPECT_EQ(root_registry<Entry>().size(), 2u);
    EXPECT_EQ(root_registry<Entry>().family_name(), "IEvent");
    EXPECT_EQ(root_registry<Person>().size(), 1u);
    EXPECT_EQ(&root_registry<Entry>(), &root_registry<Entry>());
}

// The name is taken by a different class here, which is refused, unlike a repeat of the same one.
// Creating a Gig afterwards shows that the first creator was not replaced.
TEST(Registry, DuplicateOfAnotherClassIsRefusedAndTheOriginalStays) {
    register_all();
    EXPECT_EQ(error_of([] { ClassRegistration<Entry, Party>("Gig").register_class(); }),
              "Duplicate registration of Gig in root registry IEvent");
    EXPECT_STREQ(root_registry<Entry>().create("Gig")->class_name(), "Gig");
}

// Names are matched exactly, so birthday is not Birthday. Contact is registered, but under the
// other root, and is not found in this one. An empty name leaves two spaces in the message.
TEST(Registry, CreateMessages) {
    register_all();
    const auto create = [](const char* name) { return error_of([&] { root_registry<Entry>().create(name); }); };
    EXPECT_EQ(create("Party"), "Cannot find Party in root registry IEvent");
    EXPECT_EQ(create("birthday"), "Cannot find birthday in root registry IEvent");
    EXPECT_EQ(create("Contact"), "Cannot find Contact in root registry IEvent");
    EXPECT_EQ(create(""), "Cannot find  in root registry IEvent");

    root_registry<Entry>().add("Nothing", std::make_unique<NullCreator>());
    EXPECT_EQ(create("Nothing"), "Failed to create instance of Nothing in root IEvent");
}

// Without a creator the failure would come only later, on create.
TEST(Registry, NoCreatorIsRefusedAndNothingIsRegistered) {
    register_all();
    // Compared with a size taken just before and not with a fixed number, since the shared
    // registry may hold names added by other tests.
    const std::size_t before = root_registry<Entry>().size();
    EXPECT_EQ(error_of([] { root_registry<Entry>().add("Party", nullptr); }),
              "No creator given for Party in root registry IEvent");
    // Gig is already registered, yet the message is about the lacking creator: that check comes
    // before the one for duplicates.
    EXPECT_EQ(error_of([] { root_registry<Entry>().add("Gig", nullptr); }),
              "No creator given for Gig in root registry IEvent");
    EXPECT_EQ(root_registry<Entry>().size(), before);
    EXPECT_FALSE(root_registry<Entry>().contains("Party"));
    EXPECT_STREQ(root_registry<Entry>().create("Gig")->class_name(), "Gig");
}

// Two separate creators of one class must compare equal, for this is how a repeated registration
// can be told from a conflicting one. The extra parentheses keep the macro from splitting its
// arguments at the template commas.
TEST(Registry, CreatorsIdentifyTheirClass) {
    EXPECT_EQ((Creator<Entry, Gig>().type_id()), (Creator<Entry, Gig>().type_id()));
    EXPECT_NE((Creator<Entry, Gig>().type_id()), (Creator<Entry, Birthday>().type_id()));
}

TEST(PolymorphicPointer, RoundTripThroughTheRegistry) {
    register_all();
    std::vector<std::unique_ptr<Entry>> entries;
    // Kept as a pointer to the concrete class until its text is set, then moved into the vector,
    // which leaves the local pointer empty.
    auto gig = std::make_unique<Gig>();
    gig->text = "loud";
    auto birthday = std::make_unique<Birthday>();
    birthday->text = "cake";
    entries.push_back(std::move(gig));
    entries.push_back(std::move(birthday));

    const std::string text = write_document([&](XmlWriter& w) { serialize(w, entries, "m_events"); });
    // The derived_type comes from class_name and must equal a registered name, because loading
    // uses it to choose the creator. The items are named V0 and V1 by their position.
    EXPECT_EQ(text, document_with("<vector name=\"m_events\" count=\"2\" >\n"
                                  "\t<class derived_type=\"Gig\" name=\"V0\" >\n"
                                  "\t\t<string name=\"text\" length=\"4\" value=\"loud\"/>\n"
                                  "\t\t</class>\n"
                                  "\t<class derived_type=\"Birthday\" name=\"V1\" >\n"
                                  "\t\t<string name=\"text\" length=\"4\" value=\"cake\"/>\n"
                                  "\t\t</class>\n"
                                  "\t</vector>\n"));

    std::vector<std::unique_ptr<Entry>> loaded;
    read_document(text, [&](XmlReader& r) { serialize(r, loaded, "m_events"); });
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_STREQ(loaded[0]->class_name(), "Gig");
    EXPECT_EQ(static_cast<Gig&>(*loaded[0]).text, "loud");
    EXPECT_STREQ(loaded[1]->class_name(), "Birthday");
    EXPECT_EQ(static_cast<Birthday&>(*loaded[1]).text, "cake");
}

// The second item names a class that is not registered, so loading stops there with the finished
// Gig still in the vector and no empty pointer behind it.
TEST(PolymorphicPointer, LoadFailuresKeepWhatWasComplete) {
    register_all();
    const std::string text = document_with(
        "<vector count=\"3\" >\n"
        "<class derived_type=\"Gig\" ><string value=\"a\"/></class>\n"
        "<class derived_type=\"Party\" ><string value=\"b\"/></class>\n"
        "</vector>\n");
    std::vector<std::unique_ptr<Entry>> loaded;
    EXPECT_EQ(error_of([&] { read_document(text, [&](XmlReader& r) { serialize(r, loaded, "m"); }); }),
              "Cannot find Party in root registry IEvent");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_STREQ(loaded[0]->class_name(), "Gig");

    const std::string no_type = document_with("<vector count=\"1\" >\n<class name=\"V0\" ></class>\n</vector>\n");
    EXPECT_EQ(error_of([&] { read_document(no_type, [&](XmlReader& r) { serialize(r, loaded, "m"); }); }),
              "Invalid value: Tag: class Attribute: derived_type at line: 4");
}

TEST(PolymorphicPointer, AnEmptyPointerIsNotStored) {
    std::unique_ptr<Entry> none;
    StringOutput output;
    XmlWriter writer(output, "root", 1, 64);
    // Taken after the writer is made, so that whatever making it puts out is not counted. The
    // refusal must come before any part of the element is written.
    const std::size_t before = output.size();
    EXPECT_EQ(error_of([&] { serialize(writer, none, "V0"); }), "cannot store an empty pointer as V0");
    EXPECT_EQ(output.size(), before);
}

}  // namespace
}  // namespace orv::test
