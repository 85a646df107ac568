// SPDX-License-Identifier: MIT
#include "app/cli/card_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include <QCoreApplication>

#include "app/cli/cli_support.h"
#include "interchange/names.h"
#include "model/photo.h"

namespace orv::cli {

namespace {

// "Contact %1 has no web address %2": the contact's id, what it lacks.
std::string Lacks(const QString& text, quint32 id, const std::string& what) {
    return Filled(text, {std::to_string(id), what});
}

template <typename List>
std::string RemoveAt(List& list, const std::string& value, quint32 id, const QString& lacks) {
    const std::size_t n = std::stoul(value);
    // Positions count from 1, so 0 and numbers past the end are refused, and "2" erases index 1.
    // The value must already be a number, because std::stoul throws on other text.
    if (n == 0 || n > list.size()) return Lacks(lacks, id, value);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(n - 1));
    return {};
}

// 0, or errno of what failed.
int ReadWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[65536];
    int reason = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // EINTR means a signal came before any data, so the read is repeated. Other errors end the
        // loop with their errno in reason, and bytes then holds only what was read so far.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) reason = errno;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return reason;
}

bool IsPhotoType(std::string_view type) {
    return type == "image/jpeg" || type == "image/png" || type == "image/gif" || type == "image/webp";
}

}  // namespace

// Gives the kind of value an option takes, from the argument column of CardOptionRows: empty means
// none, "N" a number, anything else text. No result means that the name is not a card option.
std::optional<CardValue> CardOption(std::string_view name) {
    for (const OptionRow& row : CardOptionRows)
        if (row.name == name)
            return row.argument.empty() ? CardValue::none : row.argument == "N" ? CardValue::number : CardValue::text;
    return std::nullopt;
}

// Splits "kind:address" at the first colon, unless that colon belongs to the address itself.
// "home:xmpp:ann" gives the kind "home" and "xmpp:ann", because the rest has a colon of its own.
// "xmpp:ann" has none there, so it stays whole with no kind. A rest that begins with "//" also
// keeps the text whole, even if a port brings a second colon. "home:" gives a kind and an empty
// address, which PrepareCardOption refuses.
std::pair<std::string, std::string> KindAndUri(const std::string& argument) {
    const std::size_t colon = argument.find(':');
    if (colon == std::string::npos) return {std::string(), argument};
    const std::string_view rest = std::string_view(argument).substr(colon + 1);
    if ((!rest.empty() && rest.find(':') == std::string_view::npos) || rest.substr(0, 2) == "//")
        return {std::string(), argument};
    return {argument.substr(0, colon), std::string(rest)};
}

std::vector<Bytes> OrgParts(std::string_view text) {
    // Starts with one part, so even empty text gives a front element, which ApplyCardOption relies
    // on. "A\;B;Sales" becomes "A;B" and "Sales"; a backslash before any other character is kept
    // as it is.
    std::vector<Bytes> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
            parts.back() += ';';
            ++i;
        } else if (text[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

// Checks a value before any contact is changed and returns the error text, or an empty string if
// all is well. On an error, usage tells the caller whether the command line was wrong or the photo
// file could not be used.
std::string PrepareCardOption(std::string_view name, std::string& value, bool& usage) {
    usage = true;
    if ((name == "--add-category" || name == "--remove-category") && value.empty())
        return Filled(QCoreApplication::translate("Usage", "%1 needs a name"), {std::string(name)});
    if (name == "--add-url" || name == "--add-impp") {
        if (KindAndUri(value).second.empty())
            return Filled(QCoreApplication::translate("Usage", "%1 needs an address after the kind"),
                          {std::string(name)});
    }
    if (name != "--photo") return {};
    usage = false;
    std::string bytes;
    if (const int reason = ReadWholeFile(value, bytes); reason != 0)
        return Filled(QCoreApplication::translate("Edit", "Cannot read the photo %1: %2"),
                      {Quoted(value), ReasonText(reason)});
    // The type is judged from the bytes read, not from the file's name.
    if (!IsPhotoType(image_media_type(bytes)))
        return Filled(QCoreApplication::translate("Edit", "%1 is not a JPEG, PNG, GIF or WebP image"), {Quoted(value)});
    // From here on the value is the image itself and no longer its path. ApplyCardOption expects
    // that, so --photo has to pass through here first.
    value = std::move(bytes);
    return {};
}

// Changes one contact for one option and returns an empty string, or the message of what the
// contact lacks. Apart from --photo, it takes the value as the user gave it.
std::string ApplyCardOption(Contact& contact, quint32 id, std::string_view name, const std::string& value) {
    // Only what changes makes the fields, so that a contact without them
    // stays in the layout it was in.
    const CardFields& now = contact.card();
    if (name == "--nickname") {
        std::vector<Bytes> names = interchange::split_names(value);
        // Giving the same nicknames again does not call change_card(), so the contact keeps its
        // layout.
        if (names != now.m_nicknames) contact.change_card().m_nicknames = std::move(names);
    } else if (name == "--org") {
        std::vector<Bytes> parts = OrgParts(value);
        CardFields& card = contact.change_card();
        // The first part is the organization and the rest are its units. assign replaces the old
        // list, so a value without a semicolon clears the units.
        card.m_org = std::move(parts.front());
        card.m_org_units.assign(std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
    } else if (name == "--title") {
        contact.change_card().m_title = value;
    } else if (name == "--role") {
        contact.change_card().m_role = value;
    } else if (name == "--add-url") {
        auto [kind, url] = KindAndUri(value);
        contact.change_card().m_urls.push_back({std::move(kind), std::move(url)});
    } else if (name == "--remove-url") {
        return RemoveAt(contact.change_card().m_urls, value, id,
                        QCoreApplication::translate("Edit", "Contact %1 has no web address %2"));
    } else if (name == "--add-impp") {
        auto [kind, uri] = KindAndUri(value);
        contact.change_card().m_impps.push_back({std::move(kind), std::move(uri)});
    } else if (name == "--remove-impp") {
        return RemoveAt(contact.change_card().m_impps, value, id,
                        QCoreApplication::translate("Edit", "Contact %1 has no IM address %2"));
    } else if (name == "--add-category") {
        // A category the contact already has, spelled exactly the same, is not added twice and
        // counts as success.
        if (std::find(now.m_categories.begin(), now.m_categories.end(), value) == now.m_categories.end())
            contact.change_card().m_categories.push_back(value);
    } else if (name == "--remove-category") {
        const auto at = std::find(now.m_categories.begin(), now.m_categories.end(), value);
        if (at == now.m_categories.end())
            return Lacks(QCoreApplication::translate("Edit", "Contact %1 has no category %2"), id, Quoted(value));
        std::vector<Bytes>& categories = contact.change_card().m_categories;
        categories.erase(categories.begin() + (at - now.m_categories.begin()));
    } else if (name == "--photo") {
        Photo& photo = contact.change_card().m_photo;
        // Starting from an empty Photo drops an earlier URI, so the card does not hold both a link
        // and image data. --photo-uri does the same the other way round.
        photo = Photo();
        photo.m_media_type = image_media_type(value);
        photo.m_data = value;
    } else if (name == "--photo-uri") {
        Photo& photo = contact.change_card().m_photo;
        photo = Photo();
        photo.m_uri = value;
    } else if (name == "--remove-photo") {
        // Removing a photo that is not there succeeds quietly, unlike the other remove options,
        // which report what is missing.
        if (!now.m_photo.empty()) contact.change_card().m_photo = Photo();
    }
    return {};
}

}  // namespace orv::cli
