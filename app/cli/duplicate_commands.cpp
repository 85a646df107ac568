// SPDX-License-Identifier: MIT
#include "app/cli/duplicate_commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

#include "app/cli/cli_support.h"
#include "app/document/app_doc.h"
#include "app/document/contact_merge.h"
#include "app/document/duplicates.h"
#include "interchange/names.h"

using namespace orv::doc;

namespace orv::cli {

namespace {

// "7 Ann Lee", escaped for the terminal.
void AppendContact(std::string& line, quint32 key, const orv::Contact& contact) {
    line += std::to_string(key);
    const orv::Bytes name = orv::interchange::full_name(contact);
    // A contact without a name is shown by its id alone, with no space after it.
    if (name.empty()) return;
    line += ' ';
    AppendEscaped(line, name);
}

}  // namespace

int DuplicatesCommand(CAppDoc& doc, const CommandCall& call) {
    if (!doc.DoOpen(PathArgument(call.args[0]))) return ExitFailed;
    std::string text;
    for (const DuplicateGroup& group : FindDuplicates(doc.m_contacts)) {
        for (std::size_t i = 0; i < group.keys.size(); ++i) {
            if (i > 0) text += ", ";
            // The keys come from a search of this same map, so the lookup is not checked.
            AppendContact(text, group.keys[i], *doc.m_contacts.find(group.keys[i]));
        }
        text += ": ";
        for (std::size_t i = 0; i < group.signs.size(); ++i) {
            if (i > 0) text += ", ";
            const DuplicateSign& sign = group.signs[i];
            // Indexed by the sign's kind, so the order here has to stay that of the enumeration's
            // values.
            static const char* const kinds[] = {"UID ", "e-mail ", "phone ", "name "};
            text += kinds[sign.kind];
            AppendEscaped(text, sign.value);
        }
        text += '\n';
    }
    WriteOut(text);
    // A group adds at least its colon and line break, so empty text means there was no group.
    return text.empty() ? ExitFailed : ExitOk;
}

int MergeCommand(CAppDoc& doc, const CommandCall& call) {
    std::optional<quint32> nameFrom, organisationFrom, photoFrom;
    for (const GivenOption& option : call.options) {
        // Whatever is neither --name nor --organisation counts as --photo, so a new option of this
        // command needs a case of its own here. An option given twice keeps its last id.
        std::optional<quint32>& choice = option.name == "--name"           ? nameFrom
                                         : option.name == "--organisation" ? organisationFrom
                                                                           : photoFrom;
        choice = ParseId(option.Value());
        if (!choice)
            return UsageError(Filled(QCoreApplication::translate("Usage", "%1 takes a contact's id, not %2"),
                                     {std::string(option.name), Quoted(option.Value())}));
    }
    const std::vector<std::string>& names = call.args;
    // The book and two ids make three arguments; the ids start at index 1.
    if (names.size() < 3)
        return UsageError(QCoreApplication::translate("Usage", "merge takes BOOK and at least two ids"));
    std::vector<quint32> keys;
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::optional<quint32> key = ParseId(names[i]);
        if (!key)
            return UsageError(
                Filled(QCoreApplication::translate("Usage", "not a contact's id: %1"), {Quoted(names[i])}));
        keys.push_back(*key);
    }
    // Whose field a choice takes, by its place among the merged ids.
    MergeChoices choices;
    // Ties each option to the id it gave and to the member of `choices` it sets. Both are
    // references, so writing `into` changes `choices` itself.
    const struct {
        const char* option;
        const std::optional<quint32>& from;
        std::optional<std::size_t>& into;
    } placed[] = {{"--name", nameFrom, choices.name},
                  {"--organisation", organisationFrom, choices.organisation},
                  {"--photo", photoFrom, choices.photo}};
    for (const auto& choice : placed) {
        // An option that was not given leaves its choice unset.
        if (!choice.from) continue;
        const auto found = std::find(keys.begin(), keys.end(), *choice.from);
        if (found == keys.end())
            return UsageError(Filled(QCoreApplication::translate("Usage", "%1 %2 is not one of the merged ids"),
                                     {choice.option, std::to_string(*choice.from)}));
        // A place, not an id: for the ids 7 3 9, "--photo 9" gives 2.
        choice.into = static_cast<std::size_t>(found - keys.begin());
    }

    const QString path = PathArgument(names[0]);
    // All arguments are checked by now, so a usage error never touches the book. The lock comes
    // before the reading, so that the contacts merged and saved are those read under it.
    if (!doc.LockForChange(path) || !doc.DoOpen(path)) return ExitFailed;
    // If the merge fails, nothing is saved, as the second call is then not made.
    if (!MergeContacts(doc, keys, choices) || !doc.DoSave(path)) return ExitFailed;
    doc.ReleaseLock();

    std::string merged, into;
    // The ids after the first, the ones merged away: for 7 3 9 this is "3, 9".
    for (std::size_t i = 1; i < keys.size(); ++i) merged += (i > 1 ? ", " : "") + std::to_string(keys[i]);
    // Looked up after the merge, so the name shown is the one the remaining contact has now.
    AppendContact(into, keys[0], *doc.m_contacts.find(keys[0]));
    WriteOut(Filled(QCoreApplication::translate("Merge", "Merged %1 into %2"), {merged, into}) + "\n");
    // The book is already saved here, so the text passed on says that the merge took place; the
    // exit status now depends on this call alone.
    return ResultWritten(
               Filled(QCoreApplication::translate("Output", "the contacts were merged in %1"), {ShownPath(names[0])}),
               Utf8(QCoreApplication::translate("Output", "what was merged")))
               ? ExitOk
               : ExitFailed;
}

}  // namespace orv::cli
