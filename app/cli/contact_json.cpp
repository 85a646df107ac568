// SPDX-License-Identifier: MIT
#include "app/cli/contact_json.h"

#include <cstdio>
#include <vector>

#include "app/cli/shown_text.h"
#include "encoding/base64.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "model/events.h"

namespace orv::cli {

namespace {

// The members of one object, separated by commas as they come.
class JsonObject {
public:
    // The braces follow the object's lifetime: the constructor opens it and the destructor closes
    // it, so whatever comes after the object may be appended to the string only once this has gone
    // out of scope.
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }
    ~JsonObject() { m_out += '}'; }
    // A copy would write a second closing brace into the same string when it is destroyed.
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // The key; the caller writes the value.
    std::string& Key(std::string_view key) {
        // The comma goes before each member but the first, so no member has to know whether
        // another follows it.
        if (!m_first) m_out += ',';
        m_first = false;
        AppendJsonString(m_out, key);
        m_out += ':';
        return m_out;
    }
    // Key returns the output string itself, so the value lands right behind the colon. The bytes
    // become UTF-8 before they are escaped, as AppendJsonString expects.
    void Text(std::string_view key, std::string_view bytes) { AppendJsonString(Key(key), ShownUtf8(bytes)); }
    void Texts(std::string_view key, const std::vector<Bytes>& texts) {
        std::string& out = Key(key);
        // An empty list still gives its key, with [] as the value.
        out += '[';
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) out += ',';
            AppendJsonString(out, ShownUtf8(texts[i]));
        }
        out += ']';
    }
    // A list of objects, each made by `write` from one element.
    template <typename List, typename Write>
    void Objects(std::string_view key, const List& list, Write write) {
        std::string& out = Key(key);
        out += '[';
        bool first = true;
        for (const auto& element : list) {
            if (!first) out += ',';
            first = false;
            // Lives for one turn of the loop: its closing brace is written before the next turn
            // adds a comma. Objects made by `write` through Key would nest the same way.
            JsonObject object(out);
            write(object, element);
        }
        out += ']';
    }

private:
    std::string& m_out;
    bool m_first = true;
};

// Kinds as a person reads them, as orv edit prints them.
Bytes Kind(const Bytes& stored) { return interchange::kind_caption(stored); }

// Pads with zeros on the left to at least `width` characters: 7 with width 2 gives "07". A longer
// number is not shortened to the width; snprintf keeps the text within the buffer.
std::string Digits(SignedInt value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // JSON allows no raw character below 0x20 in a string. The cast matters where char
                // is signed: without it, the bytes of a UTF-8 sequence would be negative and be
                // escaped one by one. They go through unchanged instead.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += "0123456789abcdef"[(c >> 4) & 0xF];
                    out += "0123456789abcdef"[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendContactJson(std::string& out, quint32 id, const Contact& contact) {
    const CardFields& card = contact.card();
    JsonObject object(out);
    // Written straight behind the key, without quotes, so that the id is a JSON number.
    object.Key("id") += std::to_string(id);
    object.Text("display_name", interchange::shown_name(contact));
    object.Text("formatted_name", interchange::name_parts(contact).formatted);
    object.Texts("prefixes", card.m_prefixes);
    object.Text("first", contact.m_first);
    object.Texts("additional_names", card.m_additional_names);
    object.Text("last", contact.m_last);
    object.Texts("suffixes", card.m_suffixes);
    object.Texts("nicknames", card.m_nicknames);
    object.Text("organization", card.m_org);
    object.Texts("org_units", card.m_org_units);
    object.Text("title", card.m_title);
    object.Text("role", card.m_role);

    struct Email {
        // References into the contact, not copies; the list is used up while the contact is still
        // there.
        const Bytes& kind;
        const Bytes& address;
    };
    std::vector<Email> emails;
    // The first e-mail has fields of its own in the contact, the further ones are in a list; here
    // they become one array with the first in front. A kind without an address is enough for an
    // entry, whose address is then "".
    if (!contact.m_email.empty() || !contact.m_email_kind.empty())
        emails.push_back({contact.m_email_kind, contact.m_email});
    for (const EmailAddress& further : contact.m_emails) emails.push_back({further.m_kind, further.m_address});
    object.Objects("emails", emails, [](JsonObject& o, const Email& e) {
        o.Text("kind", Kind(e.kind));
        o.Text("address", e.address);
    });
    object.Objects("phones", contact.m_phones, [](JsonObject& o, const Phone& p) {
        o.Text("kind", Kind(p.m_kind));
        o.Text("number", p.m_number);
    });
    object.Objects("addresses", contact.m_addresses, [](JsonObject& o, const Address& a) {
        o.Text("kind", Kind(a.kind));
        o.Text("po_box", a.po_box);
        o.Text("name_or_number", a.name_or_number);
        o.Text("street", a.street);
        o.Text("town", a.town);
        o.Text("state", a.state);
        o.Text("code", a.code);
        o.Text("country", a.country);
        // The label is taken out of the same stored kind that gives the caption.
        o.Text("label", interchange::kind_label(a.kind));
    });
    object.Objects("urls", card.m_urls, [](JsonObject& o, const WebAddress& w) {
        o.Text("kind", Kind(w.m_kind));
        o.Text("url", w.m_url);
    });
    object.Objects("impps", card.m_impps, [](JsonObject& o, const ImAddress& im) {
        o.Text("kind", Kind(im.m_kind));
        o.Text("uri", im.m_uri);
    });
    object.Texts("categories", card.m_categories);
    object.Objects("events", contact.m_events, [](JsonObject& o, const std::unique_ptr<IEvent>& event) {
        o.Text("type", event->class_name());
        // An event of another class keeps its place in the array with its class name, but has a
        // null date and empty kind and details.
        const auto* known = dynamic_cast<const Event*>(event.get());
        std::string& date = o.Key("date");
        // An Event whose date is not valid gets null as well, yet keeps its kind and details
        // below.
        if (known == nullptr || !known->m_date.is_valid()) {
            date += "null";
        } else {
            const DateTime& d = known->m_date;
            // Fixed widths make the dates sort as text: 5 March 2024, 9:07 gives
            // "2024-03-05T09:07:00". No time zone is written.
            AppendJsonString(date, Digits(d.year(), 4) + '-' + Digits(d.month(), 2) + '-' + Digits(d.day(), 2) + 'T' +
                                       Digits(d.hour(), 2) + ':' + Digits(d.minute(), 2) + ':' + Digits(d.second(), 2));
        }
        o.Text("kind", known != nullptr ? known->m_event : Bytes());
        o.Text("details", known != nullptr ? known->m_details : Bytes());
    });
    const Photo& photo = card.m_photo;
    std::string& value = object.Key("photo");
    // Exactly one value must follow the key: the data if there is any, else the URI, else null.
    // Data wins when a photo has both.
    if (!photo.m_data.empty()) {
        std::string uri = "data:" + (photo.m_media_type.empty() ? std::string("application/octet-stream")
                                                                : ShownUtf8(photo.m_media_type));
        uri += ";base64,";
        encoding::append_base64(photo.m_data, uri);
        AppendJsonString(value, uri);
    } else if (!photo.m_uri.empty()) {
        AppendJsonString(value, ShownUtf8(photo.m_uri));
    } else {
        value += "null";
    }
    object.Text("note", contact.m_note);
    object.Text("uid", contact.m_uid);
    // What the program does not understand, as the card had it.
    object.Texts("other_vcard_lines", contact.m_kept);
}

}  // namespace orv::cli
