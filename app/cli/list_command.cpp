// SPDX-License-Identifier: MIT
#include "app/cli/list_command.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/cli/cli_support.h"
#include "app/cli/contact_json.h"
#include "app/cli/contact_lines.h"
#include "app/cli/loose_match.h"
#include "app/cli/shown_text.h"
#include "app/document/contact_export.h"
#include "interchange/names.h"

namespace orv::cli {

using doc::CAppDoc;

namespace {

// What a contact sorts by, loosely folded so that "émile" sorts with "emile".
QString SortKey(const Contact& contact, std::string_view by) {
    // Any value other than first or last falls through to the shown name. ListCommand has refused
    // unknown orders before this, and it does not call this function for id.
    if (by == "first") return LooselyFolded(contact.m_first);
    if (by == "last") return LooselyFolded(contact.m_last);
    return LooselyFolded(interchange::shown_name(contact));
}

// The view points into the contact, so the contact has to outlive it. No phones gives an empty
// view, and the caller still writes the column.
std::string_view FirstPhone(const Contact& contact) {
    return contact.m_phones.empty() ? std::string_view() : std::string_view(contact.m_phones.front().m_number);
}

// m_email comes first; when it is empty, the front of m_emails stands in, so a contact with only
// further addresses still shows one. With neither the view is empty. It points into the contact,
// as FirstPhone's does.
std::string_view FirstEmail(const Contact& contact) {
    if (!contact.m_email.empty() || contact.m_emails.empty()) return contact.m_email;
    return contact.m_emails.front().m_address;
}

}  // namespace

// Checks the options and the argument count before it opens the book, then picks and sorts pairs
// of key and id, builds the whole output in one string and writes it once.
int ListCommand(CAppDoc& doc, const CommandCall& call) {
    std::optional<std::string> category;
    std::string sort = "id", format = "tsv";
    for (const GivenOption& option : call.options) {
        const std::string& value = option.Value();
        if (option.name == "--category") {
            if (value.empty()) return UsageError(QCoreApplication::translate("Usage", "--category needs a name"));
            category = value;
        } else if (option.name == "--sort") {
            if (value != "id" && value != "first" && value != "last" && value != "name")
                return UsageError(
                    Filled(QCoreApplication::translate("Usage", "--sort is id, first, last or name, not %1"),
                           {Quoted(value)}));
            sort = value;
        } else {
            if (value != "tsv" && value != "json")
                return UsageError(
                    Filled(QCoreApplication::translate("Usage", "--format is tsv or json, not %1"), {Quoted(value)}));
            format = value;
        }
    }
    const std::vector<std::string>& rest = call.args;
    // The command's row sets no real upper limit on the words, so the exact count is checked here.
    if (rest.size() != 1)
        return UsageError(Filled(QCoreApplication::translate("Usage", "%1 takes one BOOK, not %2"),
                                 {"list", std::to_string(rest.size())}));
    if (!doc.DoOpen(PathArgument(rest[0]))) return ExitFailed;

    // A group is named as the editor completes it: case and accents aside.
    const QString group = category ? LooselyFolded(*category) : QString();
    // Each pair holds the sort key and the id. The key is folded once per contact here, not again
    // at each comparison of the sort.
    std::vector<std::pair<QString, quint32>> chosen;
    for (const auto& [id, contact] : doc.m_contacts) {
        if (category) {
            const std::vector<Bytes>& groups = contact.card().m_categories;
            // The name must equal a group of the contact after folding; a part of it is not
            // enough. A contact with no groups is left out too.
            if (std::none_of(groups.begin(), groups.end(),
                             [&](const Bytes& name) { return LooselyFolded(name) == group; }))
                continue;
        }
        // For the order id each key is an empty string, so all are equal and the stable sort
        // leaves the order in which the book was walked.
        chosen.emplace_back(sort == "id" ? QString() : SortKey(contact, sort), id);
    }
    // Equal keys keep the ids' order.
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string text;
    if (format == "json") text += "[\n";
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const quint32 id = chosen[i].second;
        // The result is used without a null check because the id came from this same m_contacts,
        // which has not changed since.
        const Contact& contact = *doc.m_contacts.find(id);
        if (format == "json") {
            AppendContactJson(text, id, contact);
            // JSON allows no comma after the last element: of two contacts the first ends in a
            // comma and the second does not. An empty choice gives just the two brackets.
            text += i + 1 < chosen.size() ? ",\n" : "\n";
            continue;
        }
        text += std::to_string(id);
        // Kept in a local because the loop below only takes a view of it.
        const Bytes name = interchange::shown_name(contact);
        for (const std::string_view field : {std::string_view(name), FirstEmail(contact), FirstPhone(contact),
                                             std::string_view(contact.card().m_org)}) {
            // The TAB is written even before an empty field, so the columns stay in place: id 7
            // with a name and an organisation only has three TABs between those two.
            text += '\t';
            AppendEscaped(text, ShownUtf8(field));
        }
        text += '\n';
    }
    if (format == "json") text += "]\n";
    WriteOut(text);
    // The output has been written by now, so with json a script still reads a valid empty array
    // beside the failing status. An empty book without --category is a success.
    if (category && chosen.empty()) {
        doc.ShowMessage(QCoreApplication::translate("Edit", "No contact is in the category %1")
                            .arg(QString::fromStdString(ShownUtf8(*category))));
        return ExitFailed;
    }
    return ExitOk;
}

// Expects exactly two arguments and reads rest[1] without checking; ShowCommand calls it only with
// that count.
int ShowContactCommand(CAppDoc& doc, const CommandCall& call) {
    if (call.Has("--localized"))
        return UsageError(QCoreApplication::translate("Usage", "show --localized goes with FILE alone"));
    std::string format = "text";
    if (const std::string* given = call.Last("--format")) {
        if (*given != "text" && *given != "vcard" && *given != "json")
            return UsageError(Filled(QCoreApplication::translate("Usage", "--format is text, vcard or json, not %1"),
                                     {Quoted(*given)}));
        format = *given;
    }
    const std::vector<std::string>& rest = call.args;
    const std::optional<quint32> id = ParseId(rest[1]);
    if (!id) return UsageError(Filled(QCoreApplication::translate("Usage", "not a contact id: %1"), {Quoted(rest[1])}));
    if (!doc.DoOpen(PathArgument(rest[0]))) return ExitFailed;
    const Contact* contact = doc.m_contacts.find(*id);
    if (contact == nullptr) {
        doc.ShowMessage(QCoreApplication::translate("Edit", "No contact has the id %1").arg(*id));
        return ExitFailed;
    }
    std::string text;
    if (format == "json") {
        AppendContactJson(text, *id, *contact);
        text += '\n';
    } else if (format == "vcard") {
        // The warnings go out as messages, so standard output holds nothing but the card.
        const doc::ExportText card = doc::MakeExport(doc.m_contacts, {*id}, doc::ExportFormat::Vcard4);
        for (const QString& warning : card.warnings) doc.ShowMessage(warning);
        text = card.text;
    } else {
        text = ContactLines(*id, *contact);
    }
    WriteOut(text);
    return ExitOk;
}

}  // namespace orv::cli
