// SPDX-License-Identifier: MIT
#pragma once
// The options of `orv edit` for the fields of a card beyond names, e-mail,
// phones and addresses: nicknames, organisation, title, role, web and IM
// addresses, categories and the photo.

#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

#include "app/cli/command_line.h"
#include "model/contact.h"

namespace orv::cli {

// The rows of edit's options for them, after its others in the command table.
inline constexpr OptionRow CardOptionRows[] = {
    {"--nickname", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "set the nicknames, separated by commas")},
    {"--org", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP(
         "Options",
         "set the organisation, its units after semicolons (\"Acme;Research\"; \\; is a semicolon of a name)")},
    {"--title", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set the job title")},
    {"--role", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set the role")},
    {"--add-url", QT_TRANSLATE_NOOP("Options", "KIND:URL"),
     QT_TRANSLATE_NOOP("Options",
                       "add a web address, which keeps its scheme (\"work:https://example.org\", or without a kind "
                       "\"https://example.org\")")},
    {"--remove-url", "N", QT_TRANSLATE_NOOP("Options", "remove web address N")},
    {"--add-impp", QT_TRANSLATE_NOOP("Options", "KIND:URI"),
     QT_TRANSLATE_NOOP("Options",
                       "add an IM address, which keeps its scheme (\"home:xmpp:ann@example.org\", or without a kind "
                       "\"xmpp:ann@example.org\")")},
    {"--remove-impp", "N", QT_TRANSLATE_NOOP("Options", "remove IM address N")},
    {"--add-category", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options", "put the contact into a category")},
    {"--remove-category", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options", "take the contact out of a category")},
    {"--photo", QT_TRANSLATE_NOOP("Options", "FILE"),
     QT_TRANSLATE_NOOP("Options", "set the photo: a JPEG, PNG, GIF or WebP image, its media type from its bytes"),
     Completes::File},
    {"--photo-uri", QT_TRANSLATE_NOOP("Options", "URI"),
     QT_TRANSLATE_NOOP("Options", "set a photo kept elsewhere, by its address")},
    {"--remove-photo", "", QT_TRANSLATE_NOOP("Options", "take the photo away")},
};

enum class CardValue { none, text, number };

// What the option takes after it; none when `name` is no such option.
std::optional<CardValue> CardOption(std::string_view name);

// What is wrong with an option's value before the book is touched, and
// whether that is a wrong call (`usage`) rather than a file that cannot be
// read; empty when nothing is. --photo's value, a file name, becomes the
// bytes of the image there.
std::string PrepareCardOption(std::string_view name, std::string& value, bool& usage);

// Applies a prepared option to the contact with that id; the message when
// the contact lacks what it names ("Contact 2 has no web address 3").
std::string ApplyCardOption(Contact& contact, quint32 id, std::string_view name, const std::string& value);

// "KIND:URI" of --add-url and --add-impp: the kind is the text before the
// first colon when what follows holds a colon of its own and does not begin
// with "//" (so "https://example.org" and "xmpp:ann@example.org" have no
// kind, "work:https://example.org" has "work", and "work:" no address).
std::pair<std::string, std::string> KindAndUri(const std::string& argument);

// --org's "Acme;Research;Lab": the organisation, then its units; "\;" is a
// semicolon of the name.
std::vector<Bytes> OrgParts(std::string_view text);

}  // namespace orv::cli
