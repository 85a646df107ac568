// SPDX-License-Identifier: MIT
#include "app/cli/email_query.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/cli/shown_text.h"
#include "app/cli/terminal_text.h"
#include "encoding/loose_folding.h"
#include "interchange/content_line.h"
#include "interchange/kept_fields.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "model/book_file.h"
#include "model/book_text_scan.h"

namespace orv::cli {

namespace {

bool Holds(const std::u32string& text, const std::u32string& part) { return text.find(part) != std::u32string::npos; }

// Whether the bytes hold the term, its letters in either case (0x20 set
// maps 'A' to 'a' and nothing else onto a lower-case letter).
bool HoldsTerm(std::string_view text, std::string_view term) {
    const auto fold = [](char t) { return static_cast<char>(t >= 'a' && t <= 'z' ? 0x20 : 0); };
    const char first = term[0], firstFold = fold(first);
    for (std::size_t i = 0; i + term.size() <= text.size(); ++i) {
        if (static_cast<char>(text[i] | firstFold) != first) continue;
        std::size_t k = 1;
        while (k < term.size() && static_cast<char>(text[i + k] | fold(term[k])) == term[k]) ++k;
        if (k == term.size()) return true;
    }
    return false;
}

bool IEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

// The nicknames of a NICKNAME value: split at commas that are no escapes,
// with \, \; \\ and \n undone. Nothing else changes, so that every piece of
// a nickname without those characters stands in the file as it is.
std::vector<std::string> Nicknames(std::string_view value) {
    // The list starts with one empty name, so an empty value gives one empty nickname, not none.
    // The value Al\,Bo,Cy gives "Al,Bo" and "Cy". A backslash at the very end is kept as it is,
    // and so is an escape of any other character.
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ',') {
            names.emplace_back();
        } else if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            if (next == 'n' || next == 'N')
                names.back() += '\n';
            else if (next == ',' || next == ';' || next == '\\')
                names.back() += next;
            else
                names.back().append({c, next});
        } else {
            names.back() += c;
        }
    }
    return names;
}

}  // namespace

EmailQuery::EmailQuery(std::string_view query) : m_folded(encoding::loosely_folded(query)) {
    std::string run, term;
    const auto endRun = [&] {
        if (run.size() > m_needle.size()) m_needle = run;
        run.clear();
    };
    const auto endTerm = [&] {
        if (term.size() >= 3) m_terms.push_back(term);
        term.clear();
    };
    for (const char32_t c : m_folded) {
        const bool plain = c > 0x20 && c < 0x7F && std::strchr("\"&<>,;\\", static_cast<char>(c)) == nullptr;
        if (plain && c != 'k' && c != 's')
            run += static_cast<char>(c);
        else
            endRun();
        if (plain)
            term += static_cast<char>(c);
        else
            endTerm();
    }
    endRun();
    endTerm();
    if (m_needle.size() < 2) m_needle.clear();
}

bool IsNamedBy(const Contact& contact, const std::function<bool(std::string_view)>& holds) {
    if (holds(contact.m_first) || holds(contact.m_last)) return true;
    if (!contact.m_first.empty() && !contact.m_last.empty() &&
        holds(ShownUtf8(contact.m_first) + ' ' + ShownUtf8(contact.m_last)))
        return true;
    // What the card calls the contact ("Dr. John Q. Public, III", an
    // organisation) is a name too; it lives in the kept lines.
    if (contact.m_kept.empty() && !contact.has_card_fields()) return false;
    if (holds(interchange::name_parts(contact).formatted) || holds(interchange::shown_name(contact))) return true;
    for (const Bytes& nickname : contact.card().m_nicknames)
        if (holds(nickname)) return true;
    // A nickname of a kind of its own (NICKNAME;TYPE=work) stays a kept line.
    for (const Bytes& kept : contact.m_kept) {
        interchange::ContentLine line;
        interchange::ParameterStore store;
        if (!interchange::parse_content_line(kept, line, store) || !IEquals(line.name, "NICKNAME")) continue;
        for (const std::string& nickname : Nicknames(line.value))
            if (holds(nickname)) return true;
    }
    return false;
}

void EmailQuery::Match(const Contact& contact, std::vector<EmailMatch>& out) const {
    const auto holds = [this](std::string_view bytes) { return Holds(encoding::loosely_folded(bytes), m_folded); };
    const bool named = IsNamedBy(contact, holds);
    std::string name;
    const auto add = [&](const Bytes& address, const Bytes& kind) {
        if (address.empty() || !(named || holds(address))) return;
        if (name.empty()) name = DisplayName(contact);
        out.push_back({ShownUtf8(address), name, ShownUtf8(interchange::kind_caption(kind))});
    };
    add(contact.m_email, contact.m_email_kind);
    for (const EmailAddress& further : contact.m_emails) add(further.m_address, further.m_kind);
}

bool IsInCategory(const Contact& contact, std::string_view name) {
    const std::u32string folded = encoding::loosely_folded(name);
    for (const Bytes& category : contact.card().m_categories)
        if (encoding::loosely_folded(category) == folded) return true;
    return false;
}

std::vector<EmailMatch> FindAddresses(const ContactBook& book, const EmailQuery& query, std::string_view category) {
    std::vector<EmailMatch> matches;
    for (const auto& [id, contact] : book)
        if (category.empty() || IsInCategory(contact, category)) query.Match(contact, matches);
    return matches;
}

std::string DisplayName(const Contact& contact) { return ShownUtf8(interchange::shown_name(contact)); }

std::string NameAndAddress(std::string_view name, std::string_view address) {
    if (name.empty()) return std::string(address);
    // A name with a comma, a dot or another special of RFC 5322 is quoted,
    // as mail programs read names.
    std::string text;
    if (name.find_first_of("()<>[]:;@\\,.\"") == std::string_view::npos) {
        text = name;
    } else {
        text = '"';
        for (const char c : name) {
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
        text += '"';
    }
    return text + " <" + std::string(address) + '>';
}

const OptionRow EmailOptions[3] = {
    {"--parsable", "",
     QT_TRANSLATE_NOOP("Options", "print ADDRESS<TAB>NAME<TAB>KIND lines after a line that counts them")},
    {"--remove-first-line", "", QT_TRANSLATE_NOOP("Options", "leave out that first line (with --parsable)")},
    {"--category", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options",
                       "answer only for the contacts of that category; without QUERY with all its addresses")},
};

std::optional<EmailCall> EmailCallFrom(const CommandCall& given, Message& wrong) {
    EmailCall call;
    if (const std::string* category = given.Last("--category")) {
        if (category->empty()) {
            wrong = {"Usage", QT_TRANSLATE_NOOP("Usage", "--category needs a name"), {}};
            return std::nullopt;
        }
        call.category = *category;
    }
    std::vector<std::string> rest = given.args;
    // A group alone names every address in it.
    if (rest.size() == 1 && !call.category.empty()) rest.emplace_back();
    if (rest.size() != 2) {
        const char* text =
            call.category.empty()
                ? (rest.size() == 1 ? QT_TRANSLATE_NOOP("Usage", "%1 takes BOOK and QUERY, not %2 argument")
                                    : QT_TRANSLATE_NOOP("Usage", "%1 takes BOOK and QUERY, not %2 arguments"))
                : (rest.size() == 1
                       ? QT_TRANSLATE_NOOP("Usage", "%1 takes BOOK and at most one QUERY, not %2 argument")
                       : QT_TRANSLATE_NOOP("Usage", "%1 takes BOOK and at most one QUERY, not %2 arguments"));
        wrong = {"Usage", text, {"email", std::to_string(rest.size())}};
        return std::nullopt;
    }
    call.parsable = given.Has("--parsable");
    call.firstLine = !given.Has("--remove-first-line");
    if (!call.firstLine && !call.parsable) {
        wrong = {"Usage", QT_TRANSLATE_NOOP("Usage", "--remove-first-line goes with --parsable"), {}};
        return std::nullopt;
    }
    call.book = rest[0];
    call.query = rest[1];
    return call;
}

std::optional<EmailCall> ReadEmailCall(const std::vector<std::string>& args, Message& wrong) {
    CommandCall given;
    if (!ReadCommandCall("email", EmailOptions, 0, args, given, wrong)) return std::nullopt;
    if (given.help) {
        wrong = {"", "--help", {}};
        return std::nullopt;
    }
    return EmailCallFrom(given, wrong);
}

std::string EmailAnswer(const std::vector<EmailMatch>& matches, bool parsable, bool firstLine) {
    std::string text;
    if (parsable && firstLine) {
        text = matches.empty()       ? "No address found\n"
               : matches.size() == 1 ? "1 address found\n"
                                     : std::to_string(matches.size()) + " addresses found\n";
    }
    for (const EmailMatch& match : matches) {
        if (parsable) {
            AppendEscaped(text, match.address);
            text += '\t';
            AppendEscaped(text, match.name);
            text += '\t';
            AppendEscaped(text, match.kind);
        } else {
            AppendEscaped(text, NameAndAddress(match.name, match.address));
        }
        text += '\n';
    }
    return text;
}

std::optional<ContactBook> ReadCandidates(std::string_view file, const EmailQuery& query) {
    if (query.Needle().empty()) return std::nullopt;
    const std::optional<BookLayout> layout = read_book_layout(file);
    if (!layout) return std::nullopt;
    const std::size_t base = layout->contacts_begin - 1;  // the line feed before the first contact
    const std::string_view text = file.substr(base);
    const BookTextScan scan = scan_book_text(text, query.Needle());
    if (scan.foreign_markup) return std::nullopt;

    // Each contact is its id's line and its class line, then the lines
    // below them; the map's end closes the last. Ids ascend, as the writer
    // writes them, so no contact replaces another.
    const std::vector<TopLine>& lines = scan.lines;
    const std::size_t count = lines.size() / 2;
    if (lines.size() % 2 != 1 || count != layout->count || lines.back().kind != TopLine::map_end ||
        lines.back().at + base + 1 != layout->contacts_end)
        return std::nullopt;
    for (std::size_t j = 0; j < count; ++j) {
        const TopLine& key = lines[2 * j];
        const TopLine& head = lines[2 * j + 1];
        if (key.kind != TopLine::key || key.index != j || key.id > 0xFFFFFFFFu ||
            (j > 0 && key.id <= lines[2 * j - 2].id) || head.kind != TopLine::contact || head.index != j)
            return std::nullopt;
    }

    // The contact a position belongs to, or -1 outside every contact.
    const auto contactOf = [&](std::size_t at) -> std::ptrdiff_t {
        const auto after = std::upper_bound(lines.begin(), lines.end(), at,
                                            [](std::size_t a, const TopLine& line) { return a < line.at; });
        if (after == lines.begin()) return -1;
        const auto k = static_cast<std::size_t>(after - lines.begin()) - 1;
        return k < 2 * count ? static_cast<std::ptrdiff_t>(k / 2) : -1;
    };
    const auto region = [&](std::size_t j) {
        return text.substr(lines[2 * j].at + 1, lines[2 * j + 2].at - lines[2 * j].at);
    };
    std::vector<bool> candidate(count, false);
    for (const std::size_t at : scan.hits)
        if (const std::ptrdiff_t j = contactOf(at); j >= 0) candidate[static_cast<std::size_t>(j)] = true;
    // A contact with the needle must hold the query's other terms too. One
    // with a character beyond ASCII may hold them folded ("Müller" holds
    // "muller", the Kelvin sign a k), so it is read whether it has the
    // needle or not.
    for (std::size_t j = 0; j < count; ++j) {
        const std::string_view part = region(j);
        if (std::any_of(part.begin(), part.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            candidate[j] = true;
            continue;
        }
        if (!candidate[j]) continue;
        for (const std::string& term : query.Terms()) {
            if (HoldsTerm(part, term)) continue;
            candidate[j] = false;
            break;
        }
    }
    // A text cut in two by the pieces of a kept line is not found whole.
    for (const std::size_t at : scan.several_pieces)
        if (const std::ptrdiff_t j = contactOf(at); j >= 0) candidate[static_cast<std::size_t>(j)] = true;

    // The header with the candidates' count, their text, the end.
    std::size_t size = layout->contacts_begin + 16 + book_footer().size();
    for (std::size_t j = 0; j < count; ++j)
        if (candidate[j]) size += region(j).size();
    std::string part;
    part.reserve(size);
    part.append(file.substr(0, layout->count_begin));
    part += std::to_string(std::count(candidate.begin(), candidate.end(), true));
    part.append(file.substr(layout->count_end, layout->contacts_begin - layout->count_end));
    for (std::size_t j = 0; j < count; ++j)
        if (candidate[j]) part.append(region(j));
    part += book_footer();
    ContactBook book;
    load_book(part, book);
    interchange::take_kept_fields(book);  // as the document reads an earlier layout
    return book;
}

}  // namespace orv::cli
