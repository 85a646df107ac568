// SPDX-License-Identifier: MIT
#include "app/cli/contact_queries.h"

#include <array>
#include <optional>

#include "app/cli/cli_support.h"
#include "app/cli/email_query.h"
#include "app/cli/loose_match.h"
#include "app/cli/python_repr.h"
#include "app/cli/shown_text.h"
#include "app/document/app_doc.h"
#include "interchange/ascii.h"
#include "interchange/kind.h"
#include "interchange/street_line.h"

using namespace orv::doc;

namespace orv::cli {

namespace {

// Answers the two query commands in the same steps: ReadQueryCall checks the arguments, the book
// is opened, its contacts are walked, and the matches are gathered as Answer rows that Answered
// prints and turns into the exit status. A contact whose name matches gives all its numbers or
// addresses that are not empty; otherwise each of them has to match by itself. Usage errors are
// found before the book is opened.
struct QueryCall {
    bool parsable = false;
    std::string book;
    std::string query;
};

// Gives nothing and fills `wrong` unless there are exactly two arguments; the caller then has to
// report `wrong`.
std::optional<QueryCall> ReadQueryCall(const char* command, const CommandCall& given, Message& wrong) {
    QueryCall call;
    call.parsable = given.Has("--parsable");
    const std::vector<std::string>& rest = given.args;
    if (rest.size() != 2) {
        wrong = {"Usage",
                 rest.size() == 1 ? QT_TRANSLATE_NOOP("Usage", "%1 takes BOOK and QUERY, not %2 argument")
                                  : QT_TRANSLATE_NOOP("Usage", "%1 takes BOOK and QUERY, not %2 arguments"),
                 {command, std::to_string(rest.size())}};
        return std::nullopt;
    }
    call.book = rest[0];
    call.query = rest[1];
    return call;
}

// One answer: its text, the contact's name, the kind as it reads.
struct Answer {
    std::string text;
    std::string name;
    std::string kind;
};

// Lines in khard's --parsable form (TEXT<TAB>NAME<TAB>KIND, the text as it
// stands), or "Name (kind): text".
std::string AnswerLines(const std::vector<Answer>& answers, bool parsable, bool escapeText) {
    std::string lines;
    for (const Answer& answer : answers) {
        if (parsable) {
            // False when the text already comes escaped, since a second pass could change it. Name
            // and kind are escaped either way, and so is the whole line in the other form.
            if (escapeText)
                AppendEscaped(lines, answer.text);
            else
                lines += answer.text;
            lines += '\t';
            AppendEscaped(lines, answer.name);
            lines += '\t';
            AppendEscaped(lines, answer.kind);
        } else {
            std::string label = answer.name;
            // With a name the label reads "Ann Lee (home)", without one "(home)". If both are
            // empty, the text stands alone, without a colon.
            if (!answer.kind.empty()) label += (label.empty() ? "(" : " (") + answer.kind + ")";
            AppendEscaped(lines, label.empty() ? answer.text : label + ": " + answer.text);
        }
        lines += '\n';
    }
    return lines;
}

int Answered(const QueryCall& call, const std::vector<Answer>& answers, bool escapeText) {
    WriteOut(AnswerLines(answers, call.parsable, escapeText));
    // No match prints no lines, and the exit status tells it.
    return answers.empty() ? ExitFailed : ExitOk;
}

// A tel: URI is shown as the number it holds, as khard shows it.
std::string ShownNumber(const Phone& phone) {
    std::string number = ShownUtf8(phone.m_number);
    // The prefix goes only when the kind marks the number as a URI, in upper or lower case:
    // "TEL:+1555" becomes "+1555". A number shorter than four characters is no problem for substr
    // here.
    if (interchange::is_uri_kind(phone.m_kind) && interchange::iequals(std::string_view(number).substr(0, 4), "tel:"))
        number.erase(0, 4);
    return number;
}

std::string KhardAddress(const std::array<Bytes, 7>& parts) {
    static const char* const keys[7] = {"box", "extended", "street", "city", "region", "code", "country"};
    // khard's order: box, extended, street, code, city, region, country.
    static const int order[7] = {0, 1, 2, 5, 3, 4, 6};
    std::string text = "{";
    for (int k = 0; k < 7; ++k) {
        // `order` gives the place in `parts` and `keys` alike: the fourth turn (k = 3) takes index
        // 5, the code, ahead of the city. All seven keys are written, empty parts included.
        const int i = order[k];
        if (k > 0) text += ", ";
        text += '\'';
        text += keys[i];
        text += "': ";
        text += PythonRepr(ShownUtf8(parts[static_cast<std::size_t>(i)]));
    }
    return text + '}';
}

std::string PlainAddress(const std::array<Bytes, 7>& parts, const Bytes& kind) {
    std::string text;
    for (const Bytes& part : parts) {
        // Skipping empty parts keeps stray commas out: "", "High Street", "Leeds" gives "High
        // Street, Leeds".
        if (part.empty()) continue;
        if (!text.empty()) text += ", ";
        text += ShownUtf8(part);
    }
    if (!text.empty()) return text;
    // An address that is its label alone.
    for (const char c : ShownUtf8(interchange::kind_label(kind))) {
        // The label may have several lines, but the answer is one: "Flat 2", line break, "Leeds"
        // becomes "Flat 2, Leeds".
        if (c == '\n')
            text += ", ";
        else
            text += c;
    }
    return text;
}

}  // namespace

int PhoneCommand(CAppDoc& doc, const CommandCall& args) {
    Message wrong;
    const std::optional<QueryCall> call = ReadQueryCall("phone", args, wrong);
    if (!call) return UsageError(Translated(wrong));
    if (!doc.DoOpen(PathArgument(call->book))) return ExitFailed;
    const LooseQuery query(call->query);
    std::vector<Answer> answers;
    for (const auto& [id, contact] : doc.m_contacts) {
        // Asked once for each contact, as the answer holds for all its numbers.
        const bool named = query.Names(contact);
        for (const Phone& phone : contact.m_phones) {
            if (phone.m_number.empty() || !(named || query.FindsNumber(phone.m_number))) continue;
            answers.push_back(
                {ShownNumber(phone), DisplayName(contact), ShownUtf8(interchange::kind_caption(phone.m_kind))});
        }
    }
    return Answered(*call, answers, true);
}

int PostaddressCommand(CAppDoc& doc, const CommandCall& args) {
    Message wrong;
    const std::optional<QueryCall> call = ReadQueryCall("postaddress", args, wrong);
    if (!call) return UsageError(Translated(wrong));
    if (!doc.DoOpen(PathArgument(call->book))) return ExitFailed;
    const LooseQuery query(call->query);
    std::vector<Answer> answers;
    for (const auto& [id, contact] : doc.m_contacts) {
        const bool named = query.Names(contact);
        for (const Address& address : contact.m_addresses) {
            const std::array<Bytes, 7> parts = interchange::adr_components(address);
            const Bytes label = interchange::kind_label(address.kind);
            // An address counts as empty when neither the label nor any of the seven parts has
            // text; it is then left out even if the name matches.
            bool empty = label.empty();
            bool found = named || query.Holds(label);
            for (const Bytes& part : parts) {
                empty = empty && part.empty();
                found = found || query.Holds(part);
            }
            // The house number is found as it stands in the book as well.
            found = found || query.Holds(address.name_or_number);
            if (empty || !found) continue;
            answers.push_back({call->parsable ? KhardAddress(parts) : PlainAddress(parts, address.kind),
                               DisplayName(contact), ShownUtf8(interchange::kind_caption(address.kind))});
        }
    }
    // khard's form of an address escapes what needs it itself.
    return Answered(*call, answers, !call->parsable);
}

}  // namespace orv::cli
