// SPDX-License-Identifier: MIT
#include "interchange/ldif_reader.h"

#include <optional>
#include <utility>

#include "encoding/text_decoding.h"
#include "encoding/utf8.h"
#include "interchange/ascii.h"
#include "interchange/base64.h"
#include "interchange/file_text.h"
#include "interchange/names.h"
#include "interchange/table_fields.h"
#include "interchange/uid.h"

namespace orv::interchange {

namespace {

// Turns the bytes of an LDIF file into contacts and warnings for a sink, and tells whether a file
// looks like LDIF. After conversion to UTF-8, Lines cuts the text into physical lines; Reader
// joins folded ones, parses each logical line into an Attribute and gathers these in entry_ until
// a blank line or the end of the text. The finished entry goes to make_contact, which sorts its
// attributes into contact fields through the mappings table. One bad line sets broken_, and the
// entry is dropped when it ends. The overload returning a ReadResult takes the same path with
// Collect as its sink.
struct Attribute {
    std::size_t line = 0;
    Bytes name;  // lower case, options dropped
    Bytes value;
};

enum class Place { home, work };

// The field an attribute holds; several names for one, as Thunderbird's
// versions and other LDAP programs write them.
enum class Field {
    none,
    first,
    last,
    display,
    nickname,
    email1,
    email2,
    work_phone,
    home_phone,
    fax,
    pager,
    mobile,
    street,
    street2,
    city,
    state,
    code,
    country,
    title,
    department,
    org,
    work_url,
    home_url,
    birth_year,
    birth_month,
    birth_day,
    note,
    object_class
};

struct Mapping {
    std::string_view name;
    Field field;
    Place place = Place::home;
};

// Names stand here in lower case because mapping_of compares them exactly with the lower-cased
// Attribute::name; an entry with a capital would never match. The place matters for address fields
// alone, so the other rows leave it at home.
constexpr Mapping mappings[] = {
    {"givenname", Field::first},
    {"sn", Field::last},
    {"surname", Field::last},
    {"cn", Field::display},
    {"commonname", Field::display},
    {"mozillanickname", Field::nickname},
    {"xmozillanickname", Field::nickname},
    {"mail", Field::email1},
    {"mozillasecondemail", Field::email2},
    {"xmozillasecondemail", Field::email2},
    {"telephonenumber", Field::work_phone},
    {"homephone", Field::home_phone},
    {"facsimiletelephonenumber", Field::fax},
    {"fax", Field::fax},
    {"pager", Field::pager},
    {"pagerphone", Field::pager},
    {"mobile", Field::mobile},
    {"cellphone", Field::mobile},
    {"mozillahomestreet", Field::street, Place::home},
    {"mozillahomestreet2", Field::street2, Place::home},
    {"mozillahomelocalityname", Field::city, Place::home},
    {"mozillahomestate", Field::state, Place::home},
    {"mozillahomepostalcode", Field::code, Place::home},
    {"mozillahomecountryname", Field::country, Place::home},
    {"street", Field::street, Place::work},
    {"streetaddress", Field::street, Place::work},
    {"mozillaworkstreet2", Field::street2, Place::work},
    {"postofficebox", Field::street2, Place::work},
    {"l", Field::city, Place::work},
    {"locality", Field::city, Place::work},
    {"st", Field::state, Place::work},
    {"postalcode", Field::code, Place::work},
    {"c", Field::country, Place::work},
    {"countryname", Field::country, Place::work},
    {"title", Field::title},
    {"ou", Field::department},
    {"department", Field::department},
    {"o", Field::org},
    {"company", Field::org},
    {"mozillaworkurl", Field::work_url},
    {"workurl", Field::work_url},
    {"mozillahomeurl", Field::home_url},
    {"homeurl", Field::home_url},
    {"birthyear", Field::birth_year},
    {"birthmonth", Field::birth_month},
    {"birthday", Field::birth_day},
    {"description", Field::note},
    {"objectclass", Field::object_class},
};

// A null result means the attribute is ignored, as happens to "dn". The pointer goes into the
// constant table, so it stays valid.
const Mapping* mapping_of(std::string_view name) {
    for (const Mapping& mapping : mappings)
        if (mapping.name == name) return &mapping;
    return nullptr;
}

// The ';' lets options such as "sn;lang-en" pass as part of the name, to be cut off in take, and
// the '.' admits numeric object identifiers.
bool is_attribute_char(char c) { return is_alpha(c) || is_digit(c) || c == '-' || c == ';' || c == '.'; }

// One logical line: the text of its physical lines, and where it began.
struct Logical {
    // Lines counts from 1, so 0 can mean that no logical line is open.
    std::size_t line = 0;
    Bytes text;
};

// Holds a view only: the text passed in must outlive the object and every line taken from it.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // The next physical line, without its break; false at the end.
    bool next(std::string_view& line) {
        // A break at the very end of the text opens no further line: "a\n" yields "a" and then
        // false, while "a\n\n" yields "a" and an empty line.
        if (at_ >= text_.size()) return false;
        std::size_t end = at_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
        line = text_.substr(at_, end - at_);
        at_ = end;
        if (at_ < text_.size()) {
            const char c = text_[at_++];
            // CR LF counts as one break. Taken as two, it would put an empty line after every line
            // and so end the entry each time.
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
        }
        ++number_;
        return true;
    }
    std::size_t number() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
};

class Reader {
public:
    Reader(std::string_view text, IReadSink& sink, const ReadOptions& options)
        : lines_(text), sink_(sink), options_(options) {}

    // A logical line is known to be complete only when a line that does not continue it arrives,
    // so each such line first flushes the one before. A comment also flushes, and the folded lines
    // after it belong to the comment and are skipped.
    void read() {
        std::string_view line;
        Logical logical;
        bool comment = false;
        while (lines_.next(line)) {
            if (!line.empty() && line[0] == ' ') {
                // A folded line goes on the one before it.
                if (comment) continue;
                // A continuation with nothing to continue, at the start of the text or after a
                // blank line, spoils the entry that follows up to its closing blank line.
                if (logical.line == 0) {
                    broken(lines_.number(), ReadProblem::not_ldif, Bytes(line));
                    continue;
                }
                // Just one space is the fold mark; further ones belong to the value. "cn: Jane"
                // followed by "  Doe" gives "cn: Jane Doe".
                logical.text.append(line.substr(1));
                continue;
            }
            flush(logical);
            comment = !line.empty() && line[0] == '#';
            if (comment) continue;
            if (line.empty()) {
                end_entry();
                continue;
            }
            logical.line = lines_.number();
            logical.text.assign(line);
        }
        // The last line has no successor to flush it, and the last entry may lack a closing blank
        // line.
        flush(logical);
        end_entry();
    }

private:
    void warn(std::size_t line, ReadProblem problem, Bytes detail) {
        ReadWarning warning;
        warning.line = line;
        warning.problem = problem;
        warning.detail = std::move(detail);
        sink_.warning(std::move(warning));
    }

    static Bytes quoted(std::string_view text) {
        // The text is UTF-8 already (file_text.h): cut between characters.
        const std::size_t end = encoding::utf8_cut(text, 40);
        Bytes out(text.substr(0, end));
        if (end < text.size()) out += "...";
        return out;
    }

    // Reports the first problem of an entry only; later ones just leave the flag set until
    // end_entry clears it.
    void broken(std::size_t line, ReadProblem problem, Bytes detail) {
        if (!broken_) warn(line, problem, quoted(detail));
        broken_ = true;
    }

    void flush(Logical& logical) {
        if (logical.line == 0) return;
        // Set before the line is parsed, so the entry is numbered by its first logical line even
        // when that line is bad.
        if (entry_line_ == 0) entry_line_ = logical.line;
        take(logical);
        logical.line = 0;
        logical.text.clear();
    }

    void take(const Logical& logical) {
        const std::string_view text = logical.text;
        std::size_t colon = 0;
        while (colon < text.size() && is_attribute_char(text[colon])) ++colon;
        // A name must be followed directly by a colon. Text without one, or starting with one,
        // breaks the entry.
        if (colon == 0 || colon == text.size() || text[colon] != ':') {
            broken(logical.line, ReadProblem::not_ldif, Bytes(text));
            return;
        }
        Attribute attribute;
        attribute.line = logical.line;
        // A ';' counts only before the colon: "sn;lang-en: Doe" gives "sn", while in "cn: a;b" it
        // is part of the value. When there is no ';', find returns npos, which is larger than any
        // colon position.
        const std::string_view name = text.substr(0, text.find(';') < colon ? text.find(';') : colon);
        append_lower(name, attribute.name);
        std::string_view value = text.substr(colon + 1);
        if (!value.empty() && value[0] == ':') {
            // Folded lines were joined before this point, so base64 spread over several lines is
            // decoded in one piece.
            const std::optional<Bytes> decoded = base64_decoded(trim_blanks(value.substr(1)));
            if (!decoded) {
                broken(logical.line, ReadProblem::not_base64, Bytes(name));
                return;
            }
            // The conversion of the file saw only the base64 letters, so the decoded bytes need
            // their own conversion to UTF-8.
            encoding::append_utf8_or_windows_1252(*decoded, attribute.value);
        } else if (!value.empty() && value[0] == '<') {
            return;  // a URL of the value, which is not fetched
        } else {
            while (!value.empty() && value[0] == ' ') value.remove_prefix(1);
            attribute.value.assign(value);
        }
        entry_.push_back(std::move(attribute));
    }

    // Takes the gathered state and resets it before any return, so that neither attributes nor the
    // broken flag leak into the next entry. Several blank lines in a row find an empty entry and
    // do nothing.
    void end_entry() {
        const std::size_t line = entry_line_;
        std::vector<Attribute> entry = std::move(entry_);
        const bool broken = broken_;
        entry_.clear();
        entry_line_ = 0;
        broken_ = false;
        if (broken || entry.empty()) return;
        // "version: 1" stands before the first entry.
        if (entry.size() == 1 && entry[0].name == "version") return;
        make_contact(entry, line);
    }

    // Collects the fields in locals first, because attributes come in any order and names, e-mail
    // addresses, postal addresses and the birthday each need several of them. The list check, the
    // joining and the test for an empty contact follow once the loop has seen everything.
    void make_contact(const std::vector<Attribute>& entry, std::size_t line) {
        Contact contact;
        NameParts names;
        Bytes year, month, day;
        Address addresses[2];
        Bytes street2[2];
        Bytes email1, email2;
        bool list = false;
        // The first value that leaves text in the field wins, so when "street" and "streetaddress"
        // both occur, the earlier one in the entry is kept.
        const auto set_once = [](Bytes& field, const Bytes& value) {
            if (field.empty()) field = cell_text(value);
        };
        for (const Attribute& attribute : entry) {
            const Mapping* mapping = mapping_of(attribute.name);
            const std::string_view trimmed = trim_blanks(attribute.value);
            if (!mapping || trimmed.empty()) continue;
            const Bytes value(trimmed);
            // Index 0 is home and 1 is work, here, in street2 and in the loop that adds the
            // addresses. For attributes that are no part of an address the reference is simply not
            // used.
            Address& address = addresses[mapping->place == Place::home ? 0 : 1];
            switch (mapping->field) {
                case Field::first: set_once(names.given, value); break;
                case Field::last: set_once(names.family, value); break;
                case Field::display: set_once(names.formatted, value); break;
                case Field::nickname: contact.change_card().m_nicknames.push_back(cell_text(value)); break;
                // A second mail value in the entry becomes the second address instead of replacing
                // the main one.
                case Field::email1: email1.empty() ? email1 = cell_text(value) : email2 = cell_text(value); break;
                case Field::email2: set_once(email2, value); break;
                case Field::work_phone: contact.m_phones.push_back({"work", cell_text(value)}); break;
                case Field::home_phone: contact.m_phones.push_back({"home", cell_text(value)}); break;
                case Field::fax: contact.m_phones.push_back({"fax", cell_text(value)}); break;
                case Field::pager: contact.m_phones.push_back({"pager", cell_text(value)}); break;
                case Field::mobile: contact.m_phones.push_back({"cell", cell_text(value)}); break;
                case Field::street: set_once(address.street, value); break;
                case Field::street2: set_once(street2[mapping->place == Place::home ? 0 : 1], value); break;
                case Field::city: set_once(address.town, value); break;
                case Field::state: set_once(address.state, value); break;
                case Field::code: set_once(address.code, value); break;
                case Field::country: set_once(address.country, value); break;
                case Field::title: set_once(contact.change_card().m_title, value); break;
                case Field::department:
                    if (contact.card().m_org_units.empty())
                        contact.change_card().m_org_units.push_back(cell_text(value));
                    break;
                case Field::org: set_once(contact.change_card().m_org, value); break;
                case Field::work_url: contact.change_card().m_urls.push_back({"work", cell_text(value)}); break;
                case Field::home_url: contact.change_card().m_urls.push_back({"home", cell_text(value)}); break;
                case Field::birth_year: year = value; break;
                case Field::birth_month: month = value; break;
                case Field::birth_day: day = value; break;
                case Field::note:
                    // Takes the value with its outer blanks, unlike the other fields, which get
                    // the trimmed copy.
                    if (contact.m_note.empty()) contact.m_note = cell_text(attribute.value);
                    break;
                // An entry has several objectclass values, and one groupOfNames among them is
                // enough to make it a list.
                case Field::object_class: list = list || iequals(value, "groupOfNames"); break;
                case Field::none: break;
            }
        }
        if (list) {
            warn(line, ReadProblem::mailing_list, quoted(names.formatted));
            return;
        }
        if (!email1.empty() || !email2.empty()) {
            // A second address alone moves up to be the main one, so m_emails is filled only when
            // both exist.
            contact.m_email = email1.empty() ? email2 : email1;
            if (!email1.empty() && !email2.empty()) contact.m_emails.push_back({{}, email2});
        }
        for (int place = 0; place < 2; ++place) {
            Address& address = addresses[place];
            // Joined before the comparison with an empty address, so a second line alone still
            // makes an address. "Main St 1" and "Floor 2" become "Main St 1\nFloor 2".
            if (!street2[place].empty()) address.street += (address.street.empty() ? "" : "\n") + street2[place];
            if (address == Address()) continue;
            // Set after the comparison, since a kind would make even an empty address differ from
            // Address().
            address.kind = place == 0 ? "home" : "work";
            take_house_number(address);
            contact.m_addresses.push_back(std::move(address));
        }
        DateTime date;
        switch (read_date_parts(year, month, day, date)) {
            case TableDate::date: add_date_event(contact, birthday_name, date); break;
            case TableDate::not_date: {
                // Parts that make no date are kept as text so that nothing is lost: 1980, 13 and
                // 40 would be kept as "BDAY;VALUE=text:1980-13-40".
                Bytes kept = "BDAY;VALUE=text:" + year + '-' + month + '-' + day;
                contact.m_kept.push_back(std::move(kept));
                warn(line, ReadProblem::not_a_date, "birthday \"" + quoted(year + '-' + month + '-' + day) + '"');
                break;
            }
            case TableDate::empty: break;
        }
        // The display name stands alone only when the entry has neither a given nor a family name;
        // otherwise all three go through set_name_parts.
        if (!names.given.empty() || !names.family.empty())
            set_name_parts(contact, names);
        else if (!names.formatted.empty())
            contact.change_card().m_formatted_name = names.formatted;
        // Tested before the UID is assigned, so that a new UID cannot pass for content. An entry
        // with nothing but a dn ends here.
        if (contact == Contact()) {
            warn(line, ReadProblem::empty_row, "entry");
            return;
        }
        contact.m_uid = options_.make_uid ? options_.make_uid() : random_uid();
        sink_.contact(std::move(contact), line);
    }

    Lines lines_;
    IReadSink& sink_;
    const ReadOptions& options_;
    std::vector<Attribute> entry_;
    std::size_t entry_line_ = 0;
    bool broken_ = false;
};

// Gathers contacts and warnings in file order in a result that the caller owns; the line number of
// a contact is dropped.
class Collect : public IReadSink {
public:
    explicit Collect(ReadResult& result) : result_(result) {}
    void contact(Contact&& contact, std::size_t) override { result_.contacts.push_back(std::move(contact)); }
    void warning(ReadWarning&& warning) override { result_.warnings.push_back(std::move(warning)); }

private:
    ReadResult& result_;
};

}  // namespace

bool looks_like_ldif(std::string_view bytes) {
    // Looks at the first 4096 bytes only, an even number so that no two-byte unit is split. If
    // comments fill all of them, the answer is false.
    const Bytes text = file_text_as_utf8(bytes.substr(0, 4096 & ~std::size_t{1}));
    Lines lines(text);
    std::string_view line;
    bool version = false;
    while (lines.next(line)) {
        // The blank test comes first, which makes line[0] valid in the two tests after it.
        if (trim_blanks(line).empty() || line[0] == '#' || line[0] == ' ') continue;
        if (line.size() >= 3 && iequals(line.substr(0, 3), "dn:")) return true;
        // One version line may precede the dn; a second one, or any other text, settles that this
        // is not LDIF.
        if (version || line.size() < 8 || !iequals(line.substr(0, 8), "version:")) return false;
        version = true;
    }
    return false;
}

void read_ldif(std::string_view bytes, IReadSink& sink, const ReadOptions& options) {
    // Reader and Lines hold views of this string, so it has to stay alive until read() returns.
    const Bytes text = file_text_as_utf8(bytes);
    Reader(text, sink, options).read();
}

ReadResult read_ldif(std::string_view bytes, const ReadOptions& options) {
    ReadResult result;
    Collect collect(result);
    read_ldif(bytes, collect, options);
    return result;
}

}  // namespace orv::interchange
