// SPDX-License-Identifier: MIT
#include "app/cli/add_email.h"

#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/cli/cli_support.h"
#include "app/cli/email_query.h"
#include "app/cli/shown_text.h"
#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/files/file_path.h"
#include "interchange/mail_address.h"
#include "interchange/mail_header.h"
#include "interchange/names.h"
#include "interchange/person_name.h"

using namespace orv::doc;
using namespace orv::files;
using orv::interchange::MailAddress;

namespace orv::cli {

namespace {

// A field name as RFC 5322 has it: printable ASCII without the colon.
bool IsFieldName(std::string_view name) {
    // An empty name is refused here, since the loop below would let it pass.
    if (name.empty()) return false;
    for (const char c : name)
        if (c <= ' ' || c > '~' || c == ':') return false;
    return true;
}

// Standard input to its end; the headers kept, the bodies passed over.
bool ReadMessages(interchange::MailHeaders& headers, std::string& problem) {
    // The notice appears only when a person is typing at a terminal. It goes to standard error,
    // which keeps it out of the lines the command prints as its result.
    if (isatty(STDIN_FILENO) == 1)
        WriteErr("orv: " +
                 Utf8(QCoreApplication::translate("AddEmail",
                                                  "reading a mail message from standard input; end it with Ctrl+D")) +
                 "\n");
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal can break off a read before any byte arrives. That is not a failure, so the
            // read is tried again.
            if (errno == EINTR) continue;
            problem =
                Filled(QCoreApplication::translate("AddEmail", "The message cannot be read from standard input: %1"),
                       {ReasonText(errno)});
            return false;
        }
        // A chunk ends wherever the read ended, perhaps in the middle of a header line, so headers
        // has to carry its state from one call to the next. finish() comes after the last chunk
        // and before the headers are used.
        headers.add(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    headers.finish();
    return true;
}

// "From", "To or Cc", "To, Cc or Bcc".
std::string FieldNames(const std::vector<std::string>& names) {
    const std::string last = Utf8(QCoreApplication::translate("AddEmail", "or"));
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name gets the word and the ones before it a comma. With three names, i = 1 adds
        // ", " and i = 2, where i + 1 == 3, adds " or "; with two names only " or " is used.
        if (i > 0) text += i + 1 == names.size() ? " " + last + " " : std::string(", ");
        text += names[i];
    }
    return text;
}

std::u32string Folded(std::string_view bytes) { return FoldedText(bytes); }

// The book's addresses and names, case folded, with the id of the first
// contact (in id order) that has each; kept up to date as addresses go in.
class BookIndex {
public:
    explicit BookIndex(const ContactBook& book) {
        for (const auto& [id, contact] : book) Add(static_cast<quint32>(id), contact);
    }

    void Add(quint32 id, const Contact& contact) {
        // emplace keeps an entry that is already there, so the contact added first holds the key.
        // An empty address is stored like any other, but Find refuses empty keys, so it matches
        // nothing.
        m_addresses.emplace(Folded(contact.m_email), id);
        for (const EmailAddress& further : contact.m_emails) m_addresses.emplace(Folded(further.m_address), id);
        if (std::u32string shown = Folded(DisplayName(contact)); !shown.empty()) m_names.emplace(std::move(shown), id);
        // Both parts are required, so a contact with only a first name cannot be matched through
        // this map, only through its shown name.
        if (!contact.m_first.empty() && !contact.m_last.empty())
            m_firstLast.emplace(FirstLast(contact.m_first, contact.m_last), id);
    }

    std::optional<quint32> WithAddress(const std::u32string& folded) const { return Find(m_addresses, folded); }

    // The contact is called so: its shown name is the name, or its first
    // and last name are the name's ("Lee, Ann" is Ann Lee), case aside.
    std::optional<quint32> Called(std::string_view name, const interchange::NameParts& parts) const {
        std::optional<quint32> found;
        // Keeps the lowest id of up to three lookups, so the result does not depend on which
        // spelling matched. If the shown name finds 7 and first and last name find 3, the answer
        // is 3.
        const auto take = [&found](std::optional<quint32> id) {
            if (id && (!found || *id < *found)) found = id;
        };
        take(Find(m_names, Folded(name)));
        take(Find(m_names, Folded(parts.formatted)));
        if (!parts.given.empty() && !parts.family.empty())
            take(Find(m_firstLast, FirstLast(parts.given, parts.family)));
        return found;
    }

private:
    static std::u32string FirstLast(std::string_view first, std::string_view last) {
        // The separator keeps the border between the parts in the key. Without it, "Ann" with
        // "Alee" and "Anna" with "Lee" would fold to the same text.
        return Folded(first) + U'\x1F' + Folded(last);
    }
    static std::optional<quint32> Find(const std::map<std::u32string, quint32>& map, const std::u32string& key) {
        // An empty key means there is nothing to look for. Without this, an empty text would find
        // the first contact stored under an empty address.
        if (key.empty()) return std::nullopt;
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : std::optional<quint32>(found->second);
    }

    std::map<std::u32string, quint32> m_addresses, m_names, m_firstLast;
};

// What happened to one address.
struct Outcome {
    enum Kind { Added, New, Known };
    Kind kind = Known;
    std::string address;
    quint32 id = 0;
    std::string mailName;  // as the message names the address
};

// Adds one address to the document; none when the book refuses the change
// (the reason is shown).
std::optional<Outcome> AddAddress(CAppDoc& doc, BookIndex& index, const MailAddress& mail) {
    // Tries three cases in order: the address is known, the name is known, or neither is. The
    // address comes first, so a known address stays with its contact even if the message gives it
    // another name. Kind starts as Known, which is why the first case only sets the id.
    Outcome outcome;
    outcome.address = mail.address;
    outcome.mailName = mail.name;
    if (const std::optional<quint32> id = index.WithAddress(Folded(mail.address))) {
        outcome.id = *id;
        return outcome;
    }

    const interchange::NameParts parts = interchange::split_person_name(mail.name);
    // A message without a display name skips the name lookup and so can only be known by address
    // or become a new contact.
    if (const std::optional<quint32> id = mail.name.empty() ? std::nullopt : index.Called(mail.name, parts)) {
        // The edit is made on a copy and handed over whole, so a refusal by EditContact can be
        // answered by giving up.
        Contact edited = *doc.m_contacts.find(*id);
        // The first address a contact gets is its m_email, the others further ones.
        if (edited.m_email.empty() && edited.m_email_kind.empty() && edited.m_emails.empty())
            edited.m_email = mail.address;
        else
            edited.m_emails.push_back({{}, mail.address});
        outcome.kind = Outcome::Added;
        outcome.id = *id;
        if (!EditContact(doc, outcome.id, edited)) return std::nullopt;
        // Indexing the contact again lets later addresses of the same run find it. If a message
        // names two unknown addresses both "Ann Lee", the first makes a contact and the second is
        // added to that one.
        index.Add(outcome.id, *doc.m_contacts.find(outcome.id));
        return outcome;
    }

    Contact contact;
    contact.m_email = mail.address;
    interchange::NameParts name = parts;
    // Without a name the address's local part is what the contact is
    // called, and no first or last name is made up from it.
    if (mail.name.empty()) {
        // The last @ is the one that divides, because a quoted local part may hold others. For
        // ann.lee before the @, the contact is called "ann.lee".
        std::string_view local = std::string_view(mail.address).substr(0, mail.address.rfind('@'));
        // The size test keeps a single quotation mark from counting as both the opening and the
        // closing one.
        if (local.size() >= 2 && local.front() == '"' && local.back() == '"') local = local.substr(1, local.size() - 2);
        name.formatted = local;
    }
    interchange::set_name_parts(contact, name);
    outcome.kind = Outcome::New;
    outcome.id = AddContact(doc, std::move(contact));
    // An id of 0 means that no contact was added.
    if (outcome.id == 0) return std::nullopt;
    index.Add(outcome.id, *doc.m_contacts.find(outcome.id));
    return outcome;
}

// With parsable the line is the outcome, address, id and name with tabs between, each field
// escaped by itself. Otherwise it is a sentence, escaped as a whole after the values are filled
// in.
std::string OutcomeLine(const Outcome& outcome, const Contact& contact, bool parsable) {
    const std::string name = DisplayName(contact);
    const std::string id = std::to_string(outcome.id);
    std::string line;
    if (parsable) {
        line = outcome.kind == Outcome::Added ? "added" : outcome.kind == Outcome::New ? "new" : "known";
        for (const std::string* field : {&outcome.address, &id, &name}) {
            line += '\t';
            AppendEscaped(line, *field);
        }
        return line + '\n';
    }
    std::string text;
    switch (outcome.kind) {
        case Outcome::Added:
            text =
                Filled(QCoreApplication::translate("AddEmail", "Added %1 to %2 (id %3)"), {outcome.address, name, id});
            break;
        case Outcome::New:
            text = Filled(QCoreApplication::translate("AddEmail", "Added %1 as contact %2"),
                          {NameAndAddress(outcome.mailName, outcome.address), id});
            break;
        case Outcome::Known:
            // A contact can have no name to show, and then the shorter sentence avoids an empty
            // place before the id.
            text = name.empty()
                       ? Filled(QCoreApplication::translate("AddEmail", "%1 is already in the book (id %2)"),
                                {outcome.address, id})
                       : Filled(QCoreApplication::translate("AddEmail", "%1 is already in the book (%2, id %3)"),
                                {outcome.address, name, id});
            break;
    }
    AppendEscaped(line, text);
    return line + '\n';
}

}  // namespace

// Works in four stages: check the arguments, read all of standard input, gather the addresses,
// then change the book under its lock. Errors of the first three stages return before the book is
// touched. The outcomes are printed only after the save, so no line reports a change that was not
// kept.
int AddEmailCommand(CAppDoc& doc, const CommandCall& call) {
    const bool parsable = call.Has("--parsable");
    std::vector<std::string> fields;
    for (const GivenOption& option : call.options) {
        if (option.name != "--header") continue;
        std::string name = option.Value();
        if (!name.empty() && name.back() == ':') name.pop_back();  // "To:" as the header shows it
        if (!IsFieldName(name))
            return UsageError(Filled(QCoreApplication::translate("Usage", "not the name of a mail header: %1"),
                                     {Quoted(option.Value())}));
        fields.push_back(std::move(name));
    }
    const std::vector<std::string>& rest = call.args;
    if (rest.size() != 1)
        return UsageError(Filled(QCoreApplication::translate("Usage", "%1 takes one BOOK, not %2"),
                                 {"add-email", std::to_string(rest.size())}));
    // With no --header given, the senders are what is collected.
    if (fields.empty()) fields.push_back("From");

    // The message first: a mail client may be slow to write it, and the
    // book's other writers must not wait meanwhile.
    interchange::MailHeaders headers;
    std::string problem;
    if (!ReadMessages(headers, problem)) {
        doc.ShowMessage(QString::fromStdString(problem));
        return ExitFailed;
    }
    // Kept apart from the address list so that a missing header and a header without any address
    // get different messages.
    bool found = false;
    std::vector<MailAddress> addresses;
    std::set<std::u32string> seen;
    for (const Bytes& header : headers.headers()) {
        for (const std::string& field : fields) {
            for (const Bytes& value : interchange::header_field_values(header, field)) {
                found = true;
                for (MailAddress& address : interchange::parse_address_list(value)) {
                    // Addresses are compared case folded across all messages and fields, and the
                    // first one met wins, with its spelling and display name. The order is message
                    // by message, and within each the fields as given on the command line.
                    if (!seen.insert(Folded(address.address)).second) continue;  // once is enough
                    addresses.push_back(std::move(address));
                }
            }
        }
    }
    const std::size_t messages = headers.headers().size();
    // Fills %1 with the field names and %2 with the number of messages. The texts for a single
    // message use only %1.
    const std::vector<std::string> named = {FieldNames(fields), std::to_string(messages)};
    if (!found) {
        doc.ShowMessage(QString::fromStdString(
            messages > 1
                ? Filled(QCoreApplication::translate("AddEmail", "None of the %2 messages has a %1 header"), named)
                : Filled(QCoreApplication::translate("AddEmail", "The message has no %1 header"), named)));
        return ExitFailed;
    }
    if (addresses.empty()) {
        doc.ShowMessage(QString::fromStdString(
            messages > 1
                ? Filled(
                      QCoreApplication::translate("AddEmail", "No e-mail address in the %1 header of the %2 messages"),
                      named)
                : Filled(QCoreApplication::translate("AddEmail", "No e-mail address in the %1 header of the message"),
                         named)));
        return ExitFailed;
    }

    const QString path = PathArgument(rest[0]);
    // Whether the book exists is only known once no other writer can make it.
    if (!doc.LockForChange(path)) return ExitFailed;
    const bool created = KindOfFile(path) == FileKind::Missing;
    // A missing book starts as an empty document, and any other path has to open. Both happen
    // under the lock, so the contacts indexed below are the current ones.
    if (created ? !doc.DoNew() : !doc.DoOpen(path)) return ExitFailed;
    std::vector<Outcome> outcomes;
    // True from the start for a new book. An existing one is written only if an address was Added
    // or New, so a run where all are Known leaves the file as it was.
    bool changed = created;
    BookIndex index(doc.m_contacts);
    for (const MailAddress& address : addresses) {
        std::optional<Outcome> outcome = AddAddress(doc, index, address);
        if (!outcome) return ExitFailed;  // nothing is saved
        changed = changed || outcome->kind != Outcome::Known;
        outcomes.push_back(std::move(*outcome));
    }
    if (changed && !doc.DoSave(path)) return ExitFailed;
    // The lock is held until the save is done. Printing needs only the document in memory, so a
    // slow reader of the output does not hold up other writers.
    doc.ReleaseLock();

    std::string text;
    // The contacts are looked up after all changes, so each line shows the name as it was saved.
    for (const Outcome& outcome : outcomes) text += OutcomeLine(outcome, *doc.m_contacts.find(outcome.id), parsable);
    WriteOut(text);
    // By now the book is saved. A failure here concerns the output alone and takes nothing back.
    if (changed && !ResultWritten(Filled(QCoreApplication::translate("Output", "the addresses were saved in %1"),
                                         {ShownPath(rest[0])}),
                                  Utf8(QCoreApplication::translate("Output", "what was done"))))
        return ExitFailed;
    return ExitOk;
}

}  // namespace orv::cli
