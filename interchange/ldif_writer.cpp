// SPDX-License-Identifier: MIT
#include "interchange/ldif_writer.h"

#include <algorithm>
#include <array>
#include <string>

#include "encoding/base64.h"
#include "interchange/ascii.h"
#include "interchange/dates.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "interchange/street_line.h"

namespace orv::interchange {

namespace {

// RFC 2849's SAFE-STRING: ASCII without NUL, CR and LF, not beginning with
// a space, ':' or '<'; and no space at the end, which readers drop.
bool is_safe(std::string_view value) {
    if (value.empty()) return true;
    // The empty case has returned already, so front() and back() are valid here.
    if (value.front() == ' ' || value.front() == ':' || value.front() == '<' || value.back() == ' ') return false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned, since where char is signed the bytes above 0x7F would be negative
        // and pass the test.
        if (byte == 0 || byte == '\r' || byte == '\n' || byte > 0x7F) return false;
    }
    return true;
}

// An empty value writes no line at all. Base64 keeps values with line breaks or non-ASCII text on
// one line: "Doe" gives "sn: Doe", but "Zoë" gives "sn:: Wm/Dqw==".
void put(std::string_view name, std::string_view value, Bytes& out) {
    if (value.empty()) return;
    out += name;
    if (is_safe(value)) {
        out += ": ";
        out += value;
    } else {
        out += ":: ";
        encoding::append_base64(value, out);
    }
    out += '\n';
}

// The phone attribute of a kind: mobile, fax, pager, homePhone, else
// telephoneNumber (Thunderbird's work phone).
std::string_view phone_attribute(std::string_view text) {
    const Kind kind = parse_kind(text);
    const auto has = [&](std::string_view type) {
        for (const Bytes& t : kind.types)
            if (t == type) return true;
        return false;
    };
    // The order decides for phones with several types: "home,fax" is a fax and "home,cell" a
    // mobile. Phones with none of the four types, labelled ones among them, end as
    // telephoneNumber.
    if (has("cell")) return "mobile";
    if (has("fax")) return "facsimiletelephonenumber";
    if (has("pager")) return "pager";
    if (has("home")) return "homePhone";
    return "telephoneNumber";
}

bool is_work(std::string_view text) {
    for (const Bytes& type : parse_kind(text).types)
        if (type == "work") return true;
    return false;
}

// Appends one entry per call of write to the text of a result the caller owns, and adds a warning
// there for each sort of value that did not fit. Nothing else carries over from one contact to the
// next.
class Writer {
public:
    explicit Writer(WrittenText& result) : result_(result) {}

    void write(const Contact& original, UnsignedLong id) {
        Contact storage;
        // The storage is declared beside the reference because the prepared contact may live in
        // it; it must last until the entry is written.
        const Contact& contact = prepared_for_writing(original, storage);
        const CardFields& card = contact.card();
        const NameParts names = name_parts(contact);
        Bytes& out = result_.text;
        Bytes cn = full_name(contact);
        // Begins with "cn=" and so is never empty, which means that put always writes the dn that
        // has to open an entry. The name "Doe, Jane" gives "cn=Doe\, Jane".
        Bytes dn = "cn=" + escaped_dn(cn);
        if (!contact.m_email.empty()) dn += ",mail=" + escaped_dn(contact.m_email);
        put("dn", dn, out);
        for (const char* object_class :
             {"top", "person", "organizationalPerson", "inetOrgPerson", "mozillaAbPersonAlpha"})
            put("objectclass", object_class, out);
        put("givenName", names.given, out);
        put("sn", names.family, out);
        put("cn", cn, out);
        if (!card.m_nicknames.empty()) put("mozillaNickname", card.m_nicknames.front(), out);
        // The main address comes first, so it becomes mail; without one, the first of the others
        // moves up.
        std::vector<Bytes> emails;
        if (!contact.m_email.empty()) emails.push_back(contact.m_email);
        for (const EmailAddress& email : contact.m_emails) emails.push_back(email.m_address);
        if (!emails.empty()) put("mail", emails[0], out);
        if (emails.size() > 1) put("mozillaSecondEmail", emails[1], out);
        if (emails.size() > 2) left_out(id, contact, emails.size() - 2, "e-mail address", "two");
        // The first phone for an attribute is written and later ones are only counted. Two work
        // phones and one without a type all map to telephoneNumber, so one is written and two are
        // reported. The views point to string literals and stay valid.
        std::vector<std::string_view> used;
        std::size_t phones_left = 0;
        for (const Phone& phone : contact.m_phones) {
            const std::string_view attribute = phone_attribute(phone.m_kind);
            if (std::find(used.begin(), used.end(), attribute) != used.end()) {
                ++phones_left;
                continue;
            }
            used.push_back(attribute);
            put(attribute, phone.m_number, out);
        }
        if (phones_left > 0) left_out(id, contact, phones_left, "phone number", "one of each kind");
        const Address* home = nullptr;
        const Address* work = nullptr;
        std::size_t addresses_left = 0;
        for (const Address& address : contact.m_addresses) {
            // The reference to the pointer lets one test fill either slot. An address that is not
            // of type work, whatever its kind, competes for the home slot.
            const Address*& slot = is_work(address.kind) ? work : home;
            if (slot)
                ++addresses_left;
            else
                slot = &address;
        }
        if (home) put_address(*home, false, out);
        if (work) put_address(*work, true, out);
        if (addresses_left > 0) left_out(id, contact, addresses_left, "postal address", "a home and a work one");
        put("title", card.m_title, out);
        if (!card.m_org_units.empty()) put("ou", card.m_org_units.front(), out);
        put("o", card.m_org, out);
        const WebAddress* home_url = nullptr;
        const WebAddress* work_url = nullptr;
        std::size_t urls_left = 0;
        for (const WebAddress& url : card.m_urls) {
            // An address that is neither work nor home takes the work slot while that is free,
            // then the home slot. Of three without a type, the first goes to mozillaWorkUrl, the
            // second to mozillaHomeUrl and the third is counted as left out.
            const WebAddress*& slot = is_work(url.m_kind) || (!work_url && !is_home(url.m_kind)) ? work_url : home_url;
            if (slot)
                ++urls_left;
            else
                slot = &url;
        }
        if (work_url) put("mozillaWorkUrl", work_url->m_url, out);
        if (home_url) put("mozillaHomeUrl", home_url->m_url, out);
        if (urls_left > 0) left_out(id, contact, urls_left, "web address", "two");
        for (const auto& event : contact.m_events) {
            const auto* dated = dynamic_cast<const Event*>(event.get());
            // Skips events of other classes, other names and invalid dates, so the first usable
            // birthday is the one written.
            if (!dated || event->class_name() != std::string_view(birthday_name) || !dated->m_date.is_valid()) continue;
            // A birthday without a year still gets its month and day, as two digits each: 7 May
            // gives "05" and "07".
            if (dated->m_date.year() != no_year) put("birthyear", std::to_string(dated->m_date.year()), out);
            put("birthmonth", two_digits(dated->m_date.month()), out);
            put("birthday", two_digits(dated->m_date.day()), out);
            break;
        }
        put("description", contact.m_note, out);
        // The blank line ends the entry; without it the next dn would run into this one.
        out += '\n';
    }

private:
    static bool is_home(std::string_view text) {
        for (const Bytes& type : parse_kind(text).types)
            if (type == "home") return true;
        return false;
    }

    static Bytes two_digits(int value) {
        Bytes text;
        append_padded(static_cast<unsigned>(value), 2, text);
        return text;
    }

    // A value in a dn: ',', '+', '"', '\\', '<', '>', ';' and '=' escaped.
    static Bytes escaped_dn(std::string_view value) {
        Bytes out;
        for (const char c : value) {
            if (c == ',' || c == '+' || c == '"' || c == '\\' || c == '<' || c == '>' || c == ';' || c == '=')
                out += '\\';
            // Line breaks are dropped from the name and not escaped, so the dn remains a single
            // line of text.
            if (c != '\r' && c != '\n') out += c;
        }
        return out;
    }

    // LDIF has two street lines for the first three components, so everything beyond the first
    // line of the street is gathered in the second. Street "Main St 1\nFloor 2" with parts[1] "Apt
    // 5" and parts[0] "Box 9" gives "Main St 1" and "Floor 2\nApt 5\nBox 9", which put encodes in
    // base64 for its line breaks.
    static void put_address(const Address& address, bool work, Bytes& out) {
        const std::array<Bytes, 7> parts = adr_components(address);
        Bytes street = parts[2];
        Bytes second = parts[1];
        if (const std::size_t line = street.find('\n'); line != Bytes::npos) {
            // Reads the rest of the street before the resize below cuts it off.
            second = street.substr(line + 1) + (second.empty() ? "" : "\n" + second);
            street.resize(line);
        }
        if (!parts[0].empty()) second += (second.empty() ? "" : "\n") + parts[0];
        put(work ? "street" : "mozillaHomeStreet", street, out);
        put(work ? "mozillaWorkStreet2" : "mozillaHomeStreet2", second, out);
        put(work ? "l" : "mozillaHomeLocalityName", parts[3], out);
        put(work ? "st" : "mozillaHomeState", parts[4], out);
        put(work ? "postalCode" : "mozillaHomePostalCode", parts[5], out);
        put(work ? "c" : "mozillaHomeCountryName", parts[6], out);
    }

    // Callers pass a count above zero. Two surplus e-mail addresses of contact 7 give "contact 7
    // (Jane Doe): 2 e-mail addresses left out: LDIF holds two".
    void left_out(UnsignedLong id, const Contact& contact, std::size_t count, const char* what, const char* room) {
        Bytes text = "contact ";
        append_decimal(id, text);
        const Bytes name = full_name(contact);
        if (!name.empty()) text += " (" + name + ")";
        text += ": ";
        append_decimal(count, text);
        text += ' ';
        text += what;
        // Looks at the last letter of the text so far, which is that of `what`: "address" takes
        // "es", "phone number" takes "s".
        if (count != 1) text += (text.back() == 's' ? "es" : "s");
        text += " left out: LDIF holds ";
        text += room;
        result_.warnings.push_back({id, std::move(text)});
    }

    WrittenText& result_;
};

}  // namespace

WrittenText write_ldif(const ContactBook& book) {
    WrittenText result;
    Writer writer(result);
    for (const auto& [id, contact] : book) writer.write(contact, id);
    return result;
}

// Writes in the order of the ids, not of the book. An id the book does not have is passed over
// without a warning, and one given twice is written twice.
WrittenText write_ldif(const ContactBook& book, const std::vector<UnsignedLong>& ids) {
    WrittenText result;
    Writer writer(result);
    for (const UnsignedLong id : ids)
        if (const Contact* contact = book.find(id)) writer.write(*contact, id);
    return result;
}

}  // namespace orv::interchange
