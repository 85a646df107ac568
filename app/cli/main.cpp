// SPDX-License-Identifier: MIT
// orv: works on a contact file the way the desktop program does, through the
// same document code, for scripts and tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QTime>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/account_commands.h"
#include "app/cli/add_email.h"
#include "app/cli/card_options.h"
#include "app/cli/cli_support.h"
#include "app/cli/command_table.h"
#include "app/cli/completion_script.h"
#include "app/cli/contact_lines.h"
#include "app/cli/contact_queries.h"
#include "app/cli/duplicate_commands.h"
#include "app/cli/email_query.h"
#include "app/cli/help_text.h"
#include "app/cli/interchange_commands.h"
#include "app/cli/list_command.h"
#include "app/cli/message_language.h"
#include "app/cli/vdir_commands.h"
#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/contact_search.h"
#include "app/document/message_box.h"
#include "app/files/file_path.h"
#include "app/files/text_codec.h"
#include "interchange/address_label.h"
#include "interchange/dates.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "serialization/text.h"

using namespace orv::doc;

namespace {

using namespace orv::cli;
using namespace orv::files;

// Joins the columns with TABs and escapes each one, so a TAB or line break inside a text cannot be
// taken for a separator. Address and event rows get one TAB more in front, which is how a reader
// of the output tells them from contact rows.
std::string RowLine(const ContactRow& row) {
    std::string line;
    if (row.kind != ContactRow::Contact) line += '\t';
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
        if (i > 0) line += '\t';
        AppendEscaped(line, row.columns[i]);
    }
    line += '\n';
    return line;
}

// Opening the book is the check itself: when DoOpen fails, no count is printed and only the status
// and the document's messages tell. It takes no lock, since nothing is written.
int CheckCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    if (!doc.DoOpen(PathArgument(args[0]))) return ExitFailed;
    WriteOut(std::to_string(doc.m_contacts.size()) + "\n");
    return ExitOk;
}

// An event's moment in the user's language and form ("08:30 Donnerstag, 14.
// März 1985"); a day without its year in the long form less the year and
// the weekday ("14. März").
std::optional<std::string> LocalizedMoment(const orv::IEvent& event) {
    // An event of another class, or one with an invalid date, gives no text here. ShowCommand then
    // leaves the column as ContactRows filled it.
    const auto* dated = dynamic_cast<const orv::Event*>(&event);
    if (dated == nullptr || !dated->m_date.is_valid()) return std::nullopt;
    const orv::DateTime& moment = dated->m_date;
    const QLocale locale;
    QString text;
    const QTime time(static_cast<int>(moment.hour()), static_cast<int>(moment.minute()));
    // A day without its year is stored with the marker no_year in the year field. That marker must
    // not reach QDate as if it were a real year, so the two cases part here.
    const bool yearKnown = moment.year() != orv::interchange::no_year;
    // A yearless day at 00:00 is printed without a time, while a full date keeps its time even at
    // midnight. A yearless event at 08:30 still shows it, since that time was set.
    if (yearKnown || time != QTime(0, 0)) text = locale.toString(time, QLocale::ShortFormat) + u' ';
    if (yearKnown) {
        text += locale.toString(
            QDate(static_cast<int>(moment.year()), static_cast<int>(moment.month()), static_cast<int>(moment.day())),
            QLocale::LongFormat);
    } else {
        QString format = locale.dateFormat(QLocale::LongFormat);
        // The first alternative takes the weekday with the separators after it, the second the
        // year with the separators before it. The German "dddd, d. MMMM yyyy" loses "dddd, " and
        // then " yyyy", which leaves "d. MMMM". A separator stops at the next d, M or y, so the
        // day and the month survive.
        format.remove(QRegularExpression(QStringLiteral("d{4}[^dMy]*|[^dMy]*y+")));
        // The year 2000 only fills the gap and is not printed. It has to be a leap year, or 29
        // February would be an invalid date. The format is trimmed because one that begins with
        // the year leaves a blank in front.
        text += locale.toString(QDate(2000, static_cast<int>(moment.month()), static_cast<int>(moment.day())),
                                format.trimmed());
    }
    return text.toUtf8().toStdString();
}

// The number of arguments chooses the form: two go to ShowContactCommand for one contact, one
// prints the tree of the whole book. Each form refuses the option that belongs to the other, so
// that a misplaced option is reported and not silently ignored.
int ShowCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    if (args.size() == 2) return ShowContactCommand(doc, call);
    if (args.size() != 1) return UsageError(QCoreApplication::translate("Usage", "show takes FILE and at most one ID"));
    if (call.Has("--format"))
        return UsageError(QCoreApplication::translate("Usage", "show --format goes with FILE ID"));
    if (!doc.DoOpen(PathArgument(args[0]))) return ExitFailed;
    const bool localized = call.Has("--localized");
    std::string text;
    // The rows are taken by reference so that a date can be exchanged in place before the row is
    // printed.
    for (ContactRow& row : ContactRows(doc.m_contacts)) {
        // row.key is the contact's id and row.index the place of the event in its m_events;
        // together they lead back from the printed row to the event. Only column 1, the moment, is
        // replaced, and the other columns stay the same in both forms.
        if (localized && row.kind == ContactRow::Event)
            if (const std::optional<std::string> moment =
                    LocalizedMoment(*doc.m_contacts.find(row.key)->m_events[row.index]))
                row.columns[1] = *moment;
        text += RowLine(row);
    }
    WriteOut(text);
    return ExitOk;
}

// The order is lock, open or start, add, save, release, print. The id is printed only after the
// save, so a script that reads an id can rely on the contact being in the file.
int AddContactCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    const QString path = PathArgument(args[0]);
    // Whether the book exists is only known once no other writer can make it.
    if (!doc.LockForChange(path)) return ExitFailed;
    // Only a missing file starts a new book. A path of any other kind goes to DoOpen, so that
    // something which is there but cannot be opened ends the command and is not replaced by an
    // empty book.
    if (KindOfFile(path) != FileKind::Missing ? !doc.DoOpen(path) : !doc.DoNew()) return ExitFailed;
    // An id of 0 means that nothing was added. The test on the next line then stops before the
    // save, and the file keeps its contents.
    const quint32 id = AddContact(doc, args[1], args[2], args[3]);
    if (id == 0 || !doc.DoSave(path)) return ExitFailed;
    doc.ReleaseLock();
    WriteOut(std::to_string(id) + "\n");
    // When the id could not be printed the run fails although the contact is already saved. The
    // text handed over says so and names the id, so that a user does not add the same contact a
    // second time.
    if (!ResultWritten(Filled(QCoreApplication::translate("Output", "the contact was saved in %1 under the id %2"),
                              {ShownPath(args[0]), std::to_string(id)}),
                       Utf8(QCoreApplication::translate("Output", "the id"))))
        return ExitFailed;
    return ExitOk;
}

// The id and the day are checked before the lock is taken, so a mistyped call neither waits for
// the book nor touches it. Hour and minute are not checked here; they go to AddEvent as numbers.
int AddEventCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    const std::optional<quint32> id = ParseId(args[1]);
    if (!id) return UsageError(Filled(QCoreApplication::translate("Usage", "not a contact id: %1"), {Quoted(args[1])}));
    const std::optional<QDate> date = ParseDate(args[3]);
    if (!date)
        return UsageError(
            Filled(QCoreApplication::translate("Usage", "not a day in the form YYYY-MM-DD: %1"), {Quoted(args[3])}));

    const QString path = PathArgument(args[0]);
    if (!doc.LockForChange(path) || !doc.DoOpen(path)) return ExitFailed;
    EventInput input;
    input.type = args[2];
    input.year = date->year();
    input.month = date->month();
    input.day = date->day();
    // The editor's old hour texts: "0800" is 8, "2400" 24.
    input.hour = orv::int_from_text(args[4]) / 100;
    input.minute = orv::int_from_text(args[5]);
    input.details = args[6];
    // The save is reached only when AddEvent succeeded. If either of the two fails, the command
    // ends without printing a row.
    if (!AddEvent(doc, *id, input) || !doc.DoSave(path)) return ExitFailed;
    doc.ReleaseLock();

    // The new event is the contact's last row.
    std::vector<ContactRow> rows;
    // The contact is looked up in the book after the save, so the printed row shows the event as
    // the book holds it and not as it was typed. With the new event in it the list cannot be
    // empty, which back() needs.
    AppendContactRows(rows, *id, *doc.m_contacts.find(*id));
    WriteOut(RowLine(rows.back()));
    // As in AddContactCommand, a row that could not be printed fails the run, and the message
    // tells that the event is in the file all the same.
    if (!ResultWritten(Filled(QCoreApplication::translate("Output", "the event was saved in %1"), {ShownPath(args[0])}),
                       Utf8(QCoreApplication::translate("Output", "its row"))))
        return ExitFailed;
    return ExitOk;
}

// --- edit ----------------------------------------------------------------

// "KIND:TEXT"; without a colon the whole argument is the text.
std::pair<std::string, std::string> KindAndText(const std::string& argument) {
    // Only the first colon divides, so later ones stay in the text: "work:sip:ann" gives the kind
    // "work" and the text "sip:ann". An argument that starts with a colon has an empty kind, which
    // lets a user give a text that itself holds a colon.
    const std::size_t colon = argument.find(':');
    if (colon == std::string::npos) return {std::string(), argument};
    return {argument.substr(0, colon), argument.substr(colon + 1)};
}

// A number N of the options: 1 or more.
std::optional<std::size_t> ParsePosition(const std::string& text) {
    const std::optional<quint32> value = ParseId(text);
    // Refusing 0 here lets the callers subtract 1 from the result without wrapping round to a huge
    // index.
    if (!value || *value == 0) return std::nullopt;
    return static_cast<std::size_t>(*value);
}

// The contact while edit's options apply to it one by one.
struct EditState {
    quint32 id = 0;
    // A copy of the stored contact. The options change only this copy, and EditCommand hands it to
    // the book after the last of them has succeeded.
    orv::Contact contact;
    // Counts from 0, while the N of the option counts from 1. The starting 0 chooses nothing by
    // itself: EditCommand refuses an address field that has no --address or --add-address before
    // it.
    std::size_t address = 0;  // chosen by --address or --add-address
};

// The message when an option names what the contact lacks.

std::string Lacks(const EditState& state, const QString& text, std::size_t n) {
    // The text must hold %1 for the contact's id and %2 for the number asked for. The result is
    // not empty, which is how the loop in EditCommand knows that the option failed.
    return Filled(text, {std::to_string(state.id), std::to_string(n)});
}

// Removes e-mail address n; the further ones count from 2.
std::string RemoveEmail(EditState& state, std::size_t n) {
    orv::Contact& c = state.contact;
    // A kind without an address also counts as address 1. AddEmail uses the same test, so the two
    // agree on whether the first place is taken.
    const bool hasFirst = !c.m_email.empty() || !c.m_email_kind.empty();
    // Removing the first address moves the next one up into m_email: of a, b and c, b becomes
    // number 1 and c number 2. Without further addresses both fields are just emptied.
    if (n == 1 && hasFirst) {
        if (c.m_emails.empty()) {
            c.m_email.clear();
            c.m_email_kind.clear();
        } else {
            // The front entry is moved out before it is erased; after the erase, front() would be
            // a different address or none at all.
            c.m_email = std::move(c.m_emails.front().m_address);
            c.m_email_kind = std::move(c.m_emails.front().m_kind);
            c.m_emails.erase(c.m_emails.begin());
        }
        return {};
    }
    // Number 1 comes here when the first place is empty, and is then an error even if further
    // addresses exist. The test for n < 2 has to stand first, because n - 2 is unsigned and would
    // wrap round. Number 2 is index 0 of m_emails.
    if (n < 2 || n - 2 >= c.m_emails.size())
        return Lacks(state, QCoreApplication::translate("Edit", "Contact %1 has no e-mail address %2"), n);
    c.m_emails.erase(c.m_emails.begin() + static_cast<std::ptrdiff_t>(n - 2));
    return {};
}

// The first address a contact gets is its m_email, the others further ones.
void AddEmail(EditState& state, const std::string& argument) {
    orv::Contact& c = state.contact;
    auto [kind, address] = KindAndText(argument);
    // The first place is filled only when the contact has no address at all. If m_email is empty
    // but further addresses exist, the new one is appended, so the numbers of the others do not
    // change.
    if (c.m_email.empty() && c.m_email_kind.empty() && c.m_emails.empty()) {
        c.m_email = std::move(address);
        c.m_email_kind = std::move(kind);
    } else {
        c.m_emails.push_back({std::move(kind), std::move(address)});
    }
}

// Works in stages: check the options, open the book, apply the options in order to a copy, store
// and save the copy, print the contact. An option that fails in the third stage returns before
// EditContact, so neither the book nor the file takes over the ones applied before it.
int EditCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    if (args.size() != 2)
        return UsageError(Filled(QCoreApplication::translate("Usage", "edit takes FILE and ID, not %1 arguments"),
                                 {std::to_string(args.size())}));
    const std::optional<quint32> id = ParseId(args[1]);
    if (!id) return UsageError(Filled(QCoreApplication::translate("Usage", "not a contact id: %1"), {Quoted(args[1])}));

    // Every option is checked before the file is touched, so a wrong call changes nothing.
    static const std::vector<std::string_view> withNumber = {"--remove-email", "--remove-phone", "--address"};
    // These names are handled by the last branch of the loop that applies the options, which takes
    // whatever is left over. A field added here needs its own case there, or its value would land
    // in the post office box.
    static const std::vector<std::string_view> addressFields = {"--number", "--street",  "--town",         "--state",
                                                                "--code",   "--country", "--address-kind", "--po-box"};
    const auto isOneOf = [](std::string_view name, const std::vector<std::string_view>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // An option that has passed the checks. The value is the option's own string, stored as it
    // stands after PrepareCardOption has dealt with it; the loop further down applies it without
    // checking its form again.
    struct Option {
        std::string_view name;
        std::string value;
    };
    std::vector<Option> options;
    // Follows the order of the options: "--address 2 --street X" is accepted, "--street X
    // --address 2" is not, since the street would have no address to go to. Once set it stays set,
    // so several fields can follow one choice.
    bool addressChosen = false;
    for (const GivenOption& given : call.options) {
        const std::string_view name = given.name;
        // An option without a value, such as --add-address, has an empty list here, so Value() is
        // asked only when there is one.
        std::string value = given.values.empty() ? std::string() : given.Value();
        // The options of the card's other fields are checked by their own function and skip the
        // tests below, which concern the options listed in this file.
        if (const std::optional<CardValue> card = CardOption(name)) {
            if (*card == CardValue::number && !ParsePosition(value))
                return UsageError(
                    Filled(QCoreApplication::translate("Usage", "not a number from 1 on: %1"), {Quoted(value)}));
            // Tells the two kinds of problem apart: a call written wrongly ends as a usage error,
            // anything else as a message of the document and an ordinary failure. Both return
            // before the book is opened.
            bool usage = false;
            if (const std::string problem = PrepareCardOption(name, value, usage); !problem.empty()) {
                if (usage) return UsageError(problem);
                doc.ShowMessage(QString::fromStdString(problem));
                return ExitFailed;
            }
            options.push_back({name, std::move(value)});
            continue;
        }
        // Only the form of the number is checked here. Whether the contact has an address or phone
        // N depends on the options before it, so that is tested when the option is applied.
        if (isOneOf(name, withNumber) && !ParsePosition(value))
            return UsageError(
                Filled(QCoreApplication::translate("Usage", "not a number from 1 on: %1"), {Quoted(value)}));
        if (name == "--address" || name == "--add-address") addressChosen = true;
        if (isOneOf(name, addressFields) && !addressChosen)
            return UsageError(
                Filled(QCoreApplication::translate("Usage", "%1 needs --address N or --add-address before it"),
                       {std::string(name)}));
        options.push_back({name, value});
    }

    const QString path = PathArgument(args[0]);
    // Without options the command only prints, and then it neither locks the book nor saves it.
    const bool changes = !options.empty();
    // When something changes, the lock comes before the open, so that no other writer can save
    // between the reading and the saving. If the lock fails, the book is not opened at all.
    if (changes ? !doc.LockForChange(path) || !doc.DoOpen(path) : !doc.DoOpen(path)) return ExitFailed;
    // Points into the book and is used until the labels are brought up to date below. It must not
    // be used after EditContact, which changes the book.
    const orv::Contact* stored = doc.m_contacts.find(*id);
    if (stored == nullptr) {
        doc.ShowMessage(QCoreApplication::translate("Edit", "No contact has the id %1").arg(*id));
        return ExitFailed;
    }

    EditState state;
    state.id = *id;
    state.contact = *stored;
    orv::Contact& c = state.contact;
    // The name changes through its parts, which keep the rest of the card's
    // N and FN and make FN again unless --formatted-name gives it.
    orv::interchange::NameParts parts = orv::interchange::name_parts(c);
    // Set by any of the name options. The parts are written back once after the loop, so several
    // name options make one change together, and a contact edited in other fields only keeps its
    // name exactly as it was.
    bool renamed = false;
    for (const Option& option : options) {
        const std::string_view name = option.name;
        const std::string& value = option.value;
        std::string problem;
        // Points at the name part the option sets, or is null when the option is not about the
        // name and the branches below have to deal with it.
        orv::Bytes* part = name == "--first"            ? &parts.given
                           : name == "--last"           ? &parts.family
                           : name == "--prefix"         ? &parts.prefixes
                           : name == "--middle"         ? &parts.additional
                           : name == "--suffix"         ? &parts.suffixes
                           : name == "--formatted-name" ? &parts.formatted
                                                        : nullptr;
        if (part != nullptr) {
            *part = value;
            renamed = true;
        } else if (name == "--note") {
            c.m_note = value;
        } else if (name == "--email") {
            // Sets the address alone; its kind stays. Unlike --add-email, the value is not split
            // at a colon.
            c.m_email = value;
        } else if (name == "--add-email") {
            AddEmail(state, value);
        } else if (name == "--add-phone") {
            auto [kind, number] = KindAndText(value);
            c.m_phones.push_back({std::move(kind), std::move(number)});
        } else if (name == "--remove-email") {
            // The result is used without a check because the first loop has already refused each
            // value that is not a number from 1 on. The same holds for --remove-phone and
            // --address.
            problem = RemoveEmail(state, *ParsePosition(value));
        } else if (name == "--remove-phone") {
            const std::size_t n = *ParsePosition(value);
            // The number counts against the phones left at this point: of three phones,
            // --remove-phone 1 followed by --remove-phone 3 fails, since only two remain, and the
            // first removal is then not saved either.
            if (n > c.m_phones.size())
                problem = Lacks(state, QCoreApplication::translate("Edit", "Contact %1 has no phone %2"), n);
            else
                c.m_phones.erase(c.m_phones.begin() + static_cast<std::ptrdiff_t>(n - 1));
        } else if (CardOption(name)) {
            // Returns the problem as text, empty on success, like RemoveEmail, so the test after
            // the branches serves them all.
            problem = ApplyCardOption(c, *id, name, value);
        } else if (name == "--add-address") {
            c.m_addresses.emplace_back();
            // The choice is kept as an index and not as a pointer, since a later --add-address can
            // make the vector move its elements.
            state.address = c.m_addresses.size() - 1;
        } else if (name == "--address") {
            const std::size_t n = *ParsePosition(value);
            // n may equal the size, because it counts from 1: with two addresses 2 is the last one
            // and is stored as index 1. Addresses added by earlier options count as well.
            if (n > c.m_addresses.size())
                problem = Lacks(state, QCoreApplication::translate("Edit", "Contact %1 has no address %2"), n);
            else
                state.address = n - 1;
        } else {
            // Only address fields get this far, and the checks above made sure that an address was
            // chosen before them. So the index is that of an address which existed or was added
            // when it was chosen.
            orv::Address& a = c.m_addresses[state.address];
            orv::Bytes* field = name == "--number"         ? &a.name_or_number
                                : name == "--street"       ? &a.street
                                : name == "--town"         ? &a.town
                                : name == "--state"        ? &a.state
                                : name == "--code"         ? &a.code
                                : name == "--country"      ? &a.country
                                : name == "--address-kind" ? &a.kind
                                                           : &a.po_box;
            // The kind as it reads: the address keeps its label and the rest.
            *field = field == &a.kind ? orv::interchange::kind_with_caption(a.kind, value) : value;
        }
        // The first problem ends the command. Options applied before it changed only the copy,
        // which is thrown away here.
        if (!problem.empty()) {
            doc.ShowMessage(QString::fromStdString(problem));
            return ExitFailed;
        }
    }

    // Written back only after the loop, when the parts hold the values of all name options
    // whatever their order; a later option for the same part wins.
    if (renamed) orv::interchange::set_name_parts(c, parts);
    // An address whose fields changed brings its label along, or drops it.
    for (std::size_t i = 0; i < stored->m_addresses.size() && i < c.m_addresses.size(); ++i)
        orv::interchange::update_address_label(stored->m_addresses[i], c.m_addresses[i]);

    // EditContact puts the copy into the book, and only then is the file saved. The lock is held
    // from before the open until the save has succeeded.
    if (changes) {
        if (!EditContact(doc, *id, c) || !doc.DoSave(path)) return ExitFailed;
        doc.ReleaseLock();
    }
    // The contact is looked up afresh, since the book may have changed under the earlier pointer.
    // What is printed is therefore the contact as the book holds it now.
    WriteOut(ContactLines(*id, *doc.m_contacts.find(*id)));
    // The message about a saved contact is used only when there was a save; a run that merely
    // prints has nothing to explain if its output is lost.
    if (changes && !ResultWritten(Filled(QCoreApplication::translate("Output", "the contact was saved in %1"),
                                         {ShownPath(args[0])}),
                                  Utf8(QCoreApplication::translate("Output", "it"))))
        return ExitFailed;
    return ExitOk;
}

// --- delete and find -----------------------------------------------------

int DeleteCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    // Run limits only the number of words, so the two arguments and the single option are counted
    // here. --address and --event exclude each other, because one call deletes one thing.
    if (args.size() != 2 || call.options.size() > 1)
        return UsageError(
            QCoreApplication::translate("Usage", "delete takes FILE ID and at most one of --address N and --event N"));
    const std::optional<quint32> id = ParseId(args[1]);
    if (!id) return UsageError(Filled(QCoreApplication::translate("Usage", "not a contact id: %1"), {Quoted(args[1])}));
    // At most one of the two gets a value. With both empty the command deletes the whole contact.
    std::optional<std::size_t> address, event;
    if (!call.options.empty()) {
        const GivenOption& option = call.options.front();
        // Whether the contact has that address or event is not known yet; only the form is checked
        // before the book is locked.
        const std::optional<std::size_t> n = ParsePosition(option.Value());
        if (!n)
            return UsageError(
                Filled(QCoreApplication::translate("Usage", "not a number from 1 on: %1"), {Quoted(option.Value())}));
        (option.name == "--address" ? address : event) = n;
    }

    const QString path = PathArgument(args[0]);
    if (!doc.LockForChange(path) || !doc.DoOpen(path)) return ExitFailed;
    // The numbers on the command line count from 1 and the functions of the document from 0:
    // --address 1 deletes index 0. ParsePosition has refused 0, so the subtraction cannot wrap
    // round.
    const bool deleted = address ? DeleteAddress(doc, *id, *address - 1)
                         : event ? DeleteEvent(doc, *id, *event - 1)
                                 : DeleteContact(doc, *id);
    // A deletion that fails, for an id or a number the book does not have, returns before the
    // save, and the file keeps its contents.
    if (!deleted || !doc.DoSave(path)) return ExitFailed;
    doc.ReleaseLock();
    return ExitOk;
}

// Prints the contacts in the order in which the search returns their ids. It reads without a lock,
// since it does not write to the book.
int FindCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    if (!doc.DoOpen(PathArgument(args[0]))) return ExitFailed;
    // The argument is raw bytes from the command line and is turned into display text first,
    // because the finder compares with texts as the program shows them.
    const ContactFinder finder(BytesToDisplay(args[1]));
    ContactSearchIndex index;
    std::string text;
    std::vector<ContactRow> rows;
    for (const quint32 key : index.Find(finder, doc.m_contacts)) {
        // The vector is used again for each contact and has to be emptied, because
        // AppendContactRows adds to what is there; otherwise the rows of earlier contacts would be
        // printed again.
        rows.clear();
        AppendContactRows(rows, key, *doc.m_contacts.find(key));
        for (const ContactRow& row : rows) {
            // Only the contact row gets the id in front. Its address and event rows already begin
            // with the TAB from RowLine, so a line that starts with a number starts a new contact.
            if (row.kind == ContactRow::Contact) text += std::to_string(key) + '\t';
            text += RowLine(row);
        }
    }
    WriteOut(text);
    // An empty output means that no contact matched, which a script can read from the status. For
    // the same reason an empty TEXT fails on a book without contacts.
    return text.empty() ? ExitFailed : ExitOk;
}

// Without --layout this is an ordinary save under another name; with it the book goes out through
// SaveForWindows. Only the value 1 is accepted, so the mere presence of the option decides from
// there on.
int ResaveCommand(CAppDoc& doc, const CommandCall& call) {
    const std::string* layout = call.Last("--layout");
    if (layout != nullptr && *layout != "1")
        return UsageError(Filled(
            QCoreApplication::translate("Usage", "resave --layout takes 1, the Windows program's layout, not %1"),
            {Quoted(*layout)}));
    const bool windows = layout != nullptr;
    const std::vector<std::string>& files = call.args;
    if (files.size() != 2) return UsageError(QCoreApplication::translate("Usage", "resave takes IN and OUT"));
    const QString out = PathArgument(files[1]);
    // A folder is refused with the reason, before a lock is made in it.
    if (windows && KindOfFile(out) == FileKind::Folder) return doc.SaveForWindows(out) ? ExitOk : ExitFailed;
    // The lock is taken on OUT, the file that will be written, and before IN is read. IN is only
    // read and gets no lock of its own here.
    if (!doc.LockForChange(out) || !doc.DoOpen(PathArgument(files[0]))) return ExitFailed;
    if (!windows) return doc.DoSave(out) ? ExitOk : ExitFailed;
    // The loss is announced before the save. It is only a message: a save that leaves fields out
    // still returns success. An empty text means that layout 1 can hold everything, and then
    // nothing is said.
    if (const QString leftOut = doc.LeftOutForWindows(); !leftOut.isEmpty()) doc.ShowMessage(leftOut);
    return doc.SaveForWindows(out) ? ExitOk : ExitFailed;
}

// --- the command table ---------------------------------------------------
//
// One row a command: to add one, write its function above and its row
// below, with its options as rows of their own (docs/commands.md).

constexpr OptionRow ShowOptions[] = {
    {"--localized", "",
     QT_TRANSLATE_NOOP("Options", "dates in the user's language and form (\"Donnerstag, 14. März 1985\")")},
    {"--format", "text|vcard|json",
     QT_TRANSLATE_NOOP("Options", "with an ID: the contact as edit prints it (text), as a vCard 4.0 or as JSON")},
};
// The choices named here are checked by ListCommand itself, so a new order or format has to be
// added in both places, and in SortKey when it needs a key of its own.
constexpr OptionRow ListOptions[] = {
    {"--category", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options", "only the contacts of that category (case and accents aside)")},
    {"--sort", "id|first|last|name",
     QT_TRANSLATE_NOOP("Options", "the order: by id (unless given), first name, last name or the name shown")},
    {"--format", "tsv|json",
     QT_TRANSLATE_NOOP("Options", "lines of TAB-separated fields (unless given), or a JSON array with every field")},
};
// Names, e-mail, phones and addresses; the card's other fields follow (card_options.h).
constexpr OptionRow EditContactOptions[] = {
    {"--first", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set the first name")},
    {"--last", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set the last name")},
    {"--note", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set the note")},
    {"--prefix", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "set the prefix of the name (\"Dr.\"); the other parts stay")},
    {"--middle", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "set the middle names, separated by commas")},
    {"--suffix", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "set the suffix of the name (\"III\")")},
    {"--formatted-name", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "the name other programs show (FN); without it a changed part makes it anew")},
    {"--email", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set the first e-mail address")},
    {"--add-email", QT_TRANSLATE_NOOP("Options", "KIND:ADDRESS"),
     QT_TRANSLATE_NOOP("Options", "add an e-mail address; without a colon the kind is empty")},
    {"--add-phone", QT_TRANSLATE_NOOP("Options", "KIND:NUMBER"),
     QT_TRANSLATE_NOOP("Options", "add a phone; without a colon the kind is empty")},
    {"--remove-email", "N",
     QT_TRANSLATE_NOOP("Options", "remove e-mail address N (1 is the first; the next one takes its place)")},
    {"--remove-phone", "N", QT_TRANSLATE_NOOP("Options", "remove phone N")},
    {"--add-address", "",
     QT_TRANSLATE_NOOP("Options", "add an empty address, which the address fields below then change")},
    {"--address", "N", QT_TRANSLATE_NOOP("Options", "the address fields below change address N")},
    {"--number", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "set the house name or number of the address chosen before")},
    {"--street", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set its street")},
    {"--town", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set its town")},
    {"--state", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set its state or region")},
    {"--code", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set its postal code")},
    {"--country", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set its country")},
    {"--address-kind", QT_TRANSLATE_NOOP("Options", "TEXT"),
     QT_TRANSLATE_NOOP("Options", "set its kind as it reads (its other parameters kept)")},
    {"--po-box", QT_TRANSLATE_NOOP("Options", "TEXT"), QT_TRANSLATE_NOOP("Options", "set its post office box")},
};
// All the options of edit in one table, so that they are read and explained together. EditCommand
// needs a branch for each name in the first part; the names of the second part go through
// CardOption.
constexpr auto EditOptions = JoinedOptions(EditContactOptions, CardOptionRows);
// DeleteCommand takes any option that is not --address for --event. A third row would need a case
// of its own there.
constexpr OptionRow DeleteOptions[] = {
    {"--address", "N", QT_TRANSLATE_NOOP("Options", "delete only the contact's address N (as edit numbers them)")},
    {"--event", "N", QT_TRANSLATE_NOOP("Options", "delete only the contact's event N")},
};
// The value is written out although only one is allowed; ResaveCommand refuses any other with a
// message that names it.
constexpr OptionRow ResaveOptions[] = {
    {"--layout", "1", QT_TRANSLATE_NOOP("Options", "save in layout 1, the file the Windows program reads")},
};
constexpr OptionRow ExportOptions[] = {
    {"--vcard-version", "3.0|4.0", QT_TRANSLATE_NOOP("Options", "the vCard version (4.0 unless given)")},
    {"--format", "vcf|ics|csv|ldif",
     QT_TRANSLATE_NOOP("Options",
                       "vCards, iCalendar events, Google's CSV or Thunderbird's LDIF, whatever OUT is called")},
    {"--vdir", "", QT_TRANSLATE_NOOP("Options", "make the folder DIR hold exactly the contacts of BOOK")},
};
constexpr OptionRow BirthdaysOptions[] = {
    {"--days", "N", QT_TRANSLATE_NOOP("Options", "the days ahead, today included (30 unless given)")},
    {"--today", QT_TRANSLATE_NOOP("Options", "YYYY-MM-DD"), QT_TRANSLATE_NOOP("Options", "count from another day")},
};
constexpr OptionRow AddEmailOptions[] = {
    {"--parsable", "", QT_TRANSLATE_NOOP("Options", "print ACTION<TAB>ADDRESS<TAB>ID<TAB>NAME lines")},
    {"--header", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options", "read the addresses of this header instead of From (repeatable)")},
};
// Shared by phone and postaddress.
constexpr OptionRow ParsableOption[] = {
    {"--parsable", "", QT_TRANSLATE_NOOP("Options", "print TEXT<TAB>NAME<TAB>KIND lines, as khard prints them")},
};
constexpr OptionRow MergeOptions[] = {
    {"--name", QT_TRANSLATE_NOOP("Options", "ID"),
     QT_TRANSLATE_NOOP("Options", "take the name from the contact with this id")},
    {"--organisation", QT_TRANSLATE_NOOP("Options", "ID"),
     QT_TRANSLATE_NOOP("Options", "take the organisation from the contact with this id")},
    {"--photo", QT_TRANSLATE_NOOP("Options", "ID"),
     QT_TRANSLATE_NOOP("Options", "take the photo from the contact with this id")},
};
// The first three rows stop after the help text and leave the remaining fields at their defaults.
// --password-file also says that a file completes it, and --password-command, whose value is
// COMMAND..., is the only one that sets the last field.
constexpr OptionRow AccountAddOptions[] = {
    {"--name", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options", "the account's name (after DIR unless given)")},
    {"--collection", QT_TRANSLATE_NOOP("Options", "NAME"),
     QT_TRANSLATE_NOOP("Options", "the address book to use when the server has several")},
    {"--user", QT_TRANSLATE_NOOP("Options", "USER"), QT_TRANSLATE_NOOP("Options", "the user name at the server")},
    {"--password-file", QT_TRANSLATE_NOOP("Options", "FILE"),
     QT_TRANSLATE_NOOP("Options", "read the password from FILE"), Completes::File},
    {"--password-command", QT_TRANSLATE_NOOP("Options", "COMMAND..."),
     QT_TRANSLATE_NOOP("Options", "the password is what COMMAND prints"), Completes::Nothing, true},
};
constexpr OptionRow AccountRemoveOptions[] = {
    {"--delete-folder", "", QT_TRANSLATE_NOOP("Options", "also delete the folder with its cards")},
};

// A row holds the name, the forms of the call, a short and a long help text, the options, the
// places, the least and the most words, and the function. A most of 0 stands for the same number
// as the least; SIZE_MAX sets no limit and leaves the exact count to the function. A name with a
// blank, such as "account add", is a command of two words. Run, Help, GroupError and the
// completion script all read this table, so a new row reaches them without further changes.
constexpr CommandRow Commands[] = {
    {"check",
     QT_TRANSLATE_NOOP("Commands", "FILE"),
     QT_TRANSLATE_NOOP("Commands", "Open FILE and print the number of its contacts."),
     QT_TRANSLATE_NOOP("Commands", "Open FILE as File > Open does and print the number of contacts.\n"),
     {},
     "f",
     1,
     0,
     CheckCommand},
    {"show", QT_TRANSLATE_NOOP("Commands", "[--localized] FILE\nFILE ID [--format text|vcard|json]"),
     QT_TRANSLATE_NOOP("Commands", "Print the rows of the contact tree, or one contact."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the rows of the contact tree in the order the program shows them,\n"
                       "one line per row: a contact row, then its address and event rows, which\n"
                       "begin with a TAB. The four column texts of a row are separated by TABs;\n"
                       "a backslash, TAB, CR or LF inside a text is written as \\\\, \\t, \\r, \\n,\n"
                       "any other control character as \\x and the hex digits of its bytes (ESC is\n"
                       "\\x1b), so that a file cannot drive the terminal. The dates read as\n"
                       "\"08:30 Thursday, March 14, 1985\", whatever the language, for scripts;\n"
                       "--localized shows them in the user's language and form instead.\n"
                       "With an ID print the contact with that id: as edit prints it, as a vCard\n"
                       "4.0 or as the JSON object list gives it.\n"),
     ShowOptions, "f-", 1, 4, ShowCommand},
    {"list",
     QT_TRANSLATE_NOOP("Commands", "[--category NAME] [--sort id|first|last|name]\n    [--format tsv|json] BOOK"),
     QT_TRANSLATE_NOOP("Commands", "Print the contacts of a book, one a line."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the contacts, one a line: ID, the name shown, the first e-mail\n"
                       "address, the first phone and the organisation, separated by TABs and\n"
                       "escaped as show escapes them; in id order, or sorted by first name, last\n"
                       "name or the name shown (case and accents aside). --category NAME lists\n"
                       "only the contacts of that group (exit status 1 when it has none). With\n"
                       "--format json, a JSON array of one object per contact with every field:\n"
                       "names and name parts, nicknames, organisation and units, title, role,\n"
                       "e-mail addresses, phones, addresses, web and IM addresses with their\n"
                       "kinds, categories, events with their dates (YYYY-MM-DDTHH:MM:SS, or null\n"
                       "when invalid), the photo as a data: URI (or its URI), note, UID and the\n"
                       "vCard lines the program keeps without understanding them.\n"),
     ListOptions, "f", 1, SIZE_MAX, orv::cli::ListCommand},
    {"find",
     QT_TRANSLATE_NOOP("Commands", "FILE TEXT"),
     QT_TRANSLATE_NOOP("Commands", "Print the rows of the contacts that contain TEXT."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the rows of the contacts whose names (with the name's parts and\n"
                       "the name the card shows), nicknames, organisation, title, role, e-mail\n"
                       "addresses, phone numbers, addresses, web and IM addresses, categories,\n"
                       "note or events' details contain TEXT, as show prints them, each contact\n"
                       "row after its id and a TAB. Case and accents do not count (\"umea\" finds\n"
                       "\"Umeå\", \"muller\" finds \"Müller\"); an empty TEXT finds every contact.\n"
                       "Exit status 1 when none matches.\n"),
     {},
     "f-",
     2,
     0,
     FindCommand},
    {"add-contact",
     QT_TRANSLATE_NOOP("Commands", "FILE FIRST LAST EMAIL"),
     QT_TRANSLATE_NOOP("Commands", "Add a contact and print its id."),
     QT_TRANSLATE_NOOP("Commands",
                       "Open FILE (or start a new book when FILE does not exist), add the contact\n"
                       "under the next id, save FILE and print the id.\n"),
     {},
     "f---",
     4,
     0,
     AddContactCommand},
    {"add-event",
     QT_TRANSLATE_NOOP("Commands", "FILE ID TYPE YYYY-MM-DD HOUR MINUTE DETAILS"),
     QT_TRANSLATE_NOOP("Commands", "Add an event to a contact."),
     QT_TRANSLATE_NOOP("Commands",
                       "Add an event to the contact with that id, as the event editor does, save\n"
                       "FILE and print the event's row. TYPE is Birthday, Meeting, Gig or\n"
                       "Anniversary; HOUR is a text such as 0800 (its value divided by 100 is the\n"
                       "hour, so 2400 gives an invalid date), MINUTE one such as 30. FILE is saved\n"
                       "only when the event was added.\n"),
     {},
     "f------",
     7,
     0,
     AddEventCommand},
    {"edit", QT_TRANSLATE_NOOP("Commands", "FILE ID [OPTION]..."),
     QT_TRANSLATE_NOOP("Commands", "Change a contact and print it, one field a line."),
     QT_TRANSLATE_NOOP("Commands",
                       "Change the contact with that id, save FILE and print the contact, one\n"
                       "field a line: first, last, the prefix, middle names, suffix and formatted\n"
                       "name its card gives, nicknames, organisation, title and role, then\n"
                       "numbered e-mail addresses and phones with their kinds (as they read),\n"
                       "addresses and their labels, web and IM addresses, events, categories, the\n"
                       "photo (media type and size, or its URI), the note and the UID, escaped as\n"
                       "show escapes texts. Without options it only prints. The\n"
                       "options apply in the order given, and a number N counts as the contact\n"
                       "stands at that point. A label the address came with follows its fields or\n"
                       "goes.\n"),
     EditOptions, "f-", 2, SIZE_MAX, EditCommand},
    {"delete", QT_TRANSLATE_NOOP("Commands", "FILE ID [--address N | --event N]"),
     QT_TRANSLATE_NOOP("Commands", "Delete a contact, or one of its addresses or events."),
     QT_TRANSLATE_NOOP("Commands",
                       "Delete the contact with that id, or only its address or event N (as edit\n"
                       "numbers them), and save FILE.\n"),
     DeleteOptions, "f-", 2, 4, DeleteCommand},
    {"resave", QT_TRANSLATE_NOOP("Commands", "IN OUT\n--layout 1 IN OUT"),
     QT_TRANSLATE_NOOP("Commands", "Open IN and save it as OUT."),
     QT_TRANSLATE_NOOP("Commands",
                       "Open IN and save it as OUT, as File > Save As does. With --layout 1 save\n"
                       "it in layout 1, the file the Windows program reads, as Save As with the\n"
                       "filter \"Contact book for the Windows program (layout 1)\" does: what\n"
                       "layout 1 cannot hold is left out and named on standard error (\"Left out:\n"
                       "3 e-mail addresses, 1 note (layout 1 cannot hold them)\"). When nothing\n"
                       "is, this is resave IN OUT.\n"),
     ResaveOptions, "ff", 2, 4, ResaveCommand},
    {"import",
     QT_TRANSLATE_NOOP("Commands", "BOOK SOURCE..."),
     QT_TRANSLATE_NOOP("Commands", "Add the contacts of vCard, CSV or LDIF files to BOOK."),
     QT_TRANSLATE_NOOP("Commands",
                       "Add the contacts of vCard files (2.1, 3.0 or 4.0) to BOOK, a contact file\n"
                       "that is started when it does not exist, and print how many were imported.\n"
                       "A SOURCE is a .vcf file or a folder whose .vcf files are read; a file of\n"
                       "CSV (Google Contacts, Outlook, Thunderbird) or LDIF (Thunderbird) is read\n"
                       "as what it holds, whatever its name. A card or row that cannot be read,\n"
                       "one with the UID of a contact in BOOK and one with a text too long for\n"
                       "BOOK are left out with a warning that names file and line. When a SOURCE\n"
                       "cannot be read, nothing is imported.\n"),
     {},
     "ff*",
     2,
     SIZE_MAX,
     orv::cli::ImportCommand},
    {"export",
     QT_TRANSLATE_NOOP("Commands",
                       "[--vcard-version 3.0|4.0]\n    [--format vcf|ics|csv|ldif] BOOK OUT\n--vdir BOOK DIR"),
     QT_TRANSLATE_NOOP("Commands", "Write BOOK as vCards, CSV or LDIF, its events as iCalendar."),
     QT_TRANSLATE_NOOP("Commands",
                       "Write every contact of BOOK to OUT as vCard 4.0 (or 3.0) when OUT ends in\n"
                       ".vcf, every event as iCalendar when it ends in .ics, CSV with the headings\n"
                       "of Google Contacts when it ends in .csv, LDIF with Thunderbird's attributes\n"
                       "when it ends in .ldif; --format says it for any other name. OUT - is\n"
                       "standard output, as vCard unless --format says otherwise. A file is\n"
                       "replaced in one step.\n"
                       "With --vdir make the folder DIR hold exactly the contacts of BOOK: its\n"
                       "cards are matched to the contacts by UID, and only the cards that differ\n"
                       "are written; the cards of contacts not in BOOK are removed.\n"),
     ExportOptions, "ff", 2, SIZE_MAX, orv::cli::ExportCommand},
    {"email", QT_TRANSLATE_NOOP("Commands", "[--parsable [--remove-first-line]] [--category NAME]\n    BOOK [QUERY]"),
     QT_TRANSLATE_NOOP("Commands", "Print the e-mail addresses a query finds."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the e-mail addresses of the contacts whose first name, last name,\n"
                       "\"first last\", formatted name (FN) or nickname holds QUERY, and any other\n"
                       "address that holds it, case and accents aside, as \"Name <address>\", Name\n"
                       "being the formatted name, in quotes when it holds a comma or a dot (\"Dr.\n"
                       "J. Roe, III\" <jr@example.org>). --category NAME answers only for the\n"
                       "contacts of that group, and without QUERY with every address in it (a\n"
                       "mail client's group alias). With --parsable as mail clients\n"
                       "(mutt, neomutt, aerc) ask: a line that says how many were found, then\n"
                       "ADDRESS<TAB>NAME<TAB>KIND per address; --remove-first-line leaves out the\n"
                       "first line. Exit status 1 when none is found. Only the contacts that can\n"
                       "match are read, so the rest of BOOK is not checked (check does that).\n"),
     EmailOptions, "f-", 1, SIZE_MAX, orv::cli::EmailCommand},  // BOOK alone with --category
    {"birthdays", QT_TRANSLATE_NOOP("Commands", "[--days N] [--today YYYY-MM-DD] BOOK"),
     QT_TRANSLATE_NOOP("Commands", "Print the birthdays of the next days."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the birthdays of the next N days (30 unless given), today included,\n"
                       "in date order: DATE<TAB>NAME<TAB>AGE, the age empty when the year of\n"
                       "birth is not known. 29 February falls on 28 February in other years.\n"
                       "--today counts from another day.\n"),
     BirthdaysOptions, "f", 1, SIZE_MAX, orv::cli::BirthdaysCommand},
    // For mail clients and scripts (add_email.h, contact_queries.h).
    {"add-email", QT_TRANSLATE_NOOP("Commands", "[--parsable] [--header NAME]... BOOK < MESSAGE"),
     QT_TRANSLATE_NOOP("Commands", "Add the senders of a mail message to BOOK."),
     QT_TRANSLATE_NOOP("Commands",
                       "Read a mail message (or an mbox file of several) on standard input and\n"
                       "add each address of its From header (of the headers --header names\n"
                       "instead) that no contact of BOOK has, case aside: to the contact of the\n"
                       "same name when there is one, else as a new contact, its display name\n"
                       "taken apart into first, middle and last name (\"Lee, Ann\" is Ann Lee; an\n"
                       "address without a name makes a contact called by its local part). BOOK\n"
                       "is started when it does not exist. Print one line per address: \"Added\n"
                       "ann@example.org to Ann Lee (id 3)\", \"Added Bob Ray <bob@example.org> as\n"
                       "contact 7\", \"bob@example.org is already in the book (Bob Ray, id 7)\";\n"
                       "with --parsable ACTION<TAB>ADDRESS<TAB>ID<TAB>NAME, ACTION being added,\n"
                       "new or known. Exit status 1 when the message has no such header or it\n"
                       "holds no address.\n"),
     AddEmailOptions, "f", 1, SIZE_MAX, orv::cli::AddEmailCommand},
    {"phone", QT_TRANSLATE_NOOP("Commands", "[--parsable] BOOK QUERY"),
     QT_TRANSLATE_NOOP("Commands", "Print the phone numbers a query finds."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the phone numbers of the contacts whose names hold QUERY, and any\n"
                       "other number that holds it, case and accents aside, or whose digits hold\n"
                       "its digits (\"07700 900123\" finds \"+44 7700 900123\"), as \"Name (kind):\n"
                       "number\"; with --parsable NUMBER<TAB>NAME<TAB>KIND, as khard prints them.\n"
                       "Exit status 1 when none is found.\n"),
     ParsableOption, "f-", 2, SIZE_MAX, orv::cli::PhoneCommand},
    {"postaddress", QT_TRANSLATE_NOOP("Commands", "[--parsable] BOOK QUERY"),
     QT_TRANSLATE_NOOP("Commands", "Print the postal addresses a query finds."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the postal addresses of the contacts whose names hold QUERY, and\n"
                       "any other address that holds it, case and accents aside, as \"Name\n"
                       "(kind): its parts\"; with --parsable ADDRESS<TAB>NAME<TAB>KIND, as khard\n"
                       "prints them, ADDRESS in khard's form: {'box': '', 'extended': '',\n"
                       "'street': '5 High St', 'code': 'OX1 1AA', 'city': 'Oxford', 'region': '',\n"
                       "'country': 'UK'}. Exit status 1 when none is found.\n"),
     ParsableOption, "f-", 2, SIZE_MAX, orv::cli::PostaddressCommand},
    // One person twice (duplicate_commands.h).
    {"duplicates",
     QT_TRANSLATE_NOOP("Commands", "BOOK"),
     QT_TRANSLATE_NOOP("Commands", "Print the groups of contacts that look like one person."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the groups of contacts that look like one person, one line per\n"
                       "group: the ids and names, then what they share (\"1 Ann Lee, 2 ann lee:\n"
                       "e-mail ann@example.org\"): the same UID, an e-mail address equal but for\n"
                       "case, a phone number with the same digits (the same last nine when only\n"
                       "one is written with its country code; numbers of fewer than 7 digits do\n"
                       "not count) or the same name, case and accents aside. Exit status 1 when\n"
                       "there is none.\n"),
     {},
     "f",
     1,
     0,
     orv::cli::DuplicatesCommand},
    {"merge", QT_TRANSLATE_NOOP("Commands", "[--name ID] [--organisation ID] [--photo ID] BOOK ID ID..."),
     QT_TRANSLATE_NOOP("Commands", "Merge contacts into the first one."),
     QT_TRANSLATE_NOOP("Commands",
                       "Merge the contacts into the first one, which keeps its id and UID: it\n"
                       "takes every e-mail address, phone, address, web and IM address, group,\n"
                       "nickname, event and kept property of the others (each once), their\n"
                       "single fields where its own are empty, and each of their notes that\n"
                       "differs, after a blank line; the others are deleted. --name, --organisation\n"
                       "and --photo take that field from the contact with that id instead. Save\n"
                       "BOOK and print \"Merged 7 into 2 Ann Lee\".\n"),
     MergeOptions, "f-*", 3, SIZE_MAX, orv::cli::MergeCommand},
    // Books kept as vdir folders (vdir_commands.h); export --vdir is export's.
    {"init-vdir",
     QT_TRANSLATE_NOOP("Commands", "DIR BOOK"),
     QT_TRANSLATE_NOOP("Commands", "Write BOOK as a vdir in the folder DIR."),
     QT_TRANSLATE_NOOP("Commands",
                       "Write BOOK as a vdir in the folder DIR (made when missing, and holding no\n"
                       ".vcf file yet): one vCard file per contact, named after its UID, and the\n"
                       "index .orv-ids that keeps the contacts' ids.\n"),
     {},
     "df",
     2,
     0,
     orv::cli::InitVdir},
    {"sync",
     QT_TRANSLATE_NOOP("Commands", "BOOK_DIR"),
     QT_TRANSLATE_NOOP("Commands", "Synchronise a vdir book through vdirsyncer."),
     QT_TRANSLATE_NOOP("Commands",
                       "Run vdirsyncer sync for the pair of your vdirsyncer configuration that\n"
                       "names the folder BOOK_DIR; print vdirsyncer's progress, then what changed.\n"),
     {},
     "d",
     1,
     0,
     orv::cli::SyncVdir},
    // CardDAV accounts in vdirsyncer's configuration (account_commands.h).
    {"account add",
     QT_TRANSLATE_NOOP("Commands",
                       "[--name NAME] [--collection NAME] --user USER\n"
                       "    (--password-file FILE | --password-command COMMAND...) URL DIR"),
     QT_TRANSLATE_NOOP("Commands", "Add a CardDAV account to vdirsyncer's configuration."),
     QT_TRANSLATE_NOOP("Commands",
                       "Find the address books of USER at URL (the server, the user's principal or\n"
                       "an address book itself), add an account for one of them to your\n"
                       "vdirsyncer configuration with DIR as its book, run the first sync and say\n"
                       "how many contacts arrived. With several address books --collection NAME\n"
                       "chooses one (their names are listed when it is missing). The password is\n"
                       "read from FILE, or is what COMMAND prints (one word with blanks runs in a\n"
                       "shell); vdirsyncer takes it from the keyring where one answers\n"
                       "(secret-tool), else from FILE or COMMAND, so that no file holds it. NAME\n"
                       "names the account (after DIR unless given). A wrong password, a server\n"
                       "that cannot be reached, an address with no address book and a secure\n"
                       "connection that fails are said in words, and nothing is written.\n"),
     AccountAddOptions, "-d", 0, SIZE_MAX, orv::cli::AccountAdd},
    {"account list",
     "",
     QT_TRANSLATE_NOOP("Commands", "Print the accounts of vdirsyncer's configuration."),
     QT_TRANSLATE_NOOP("Commands",
                       "Print the accounts of your vdirsyncer configuration, one a line:\n"
                       "NAME<TAB>URL<TAB>USER<TAB>FOLDER<TAB>the last sync (YYYY-MM-DD HH:MM, or\n"
                       "never).\n"),
     {},
     "",
     0,
     SIZE_MAX,
     orv::cli::AccountList},
    {"account remove", QT_TRANSLATE_NOOP("Commands", "[--delete-folder] NAME"),
     QT_TRANSLATE_NOOP("Commands", "Take an account out of vdirsyncer's configuration."),
     QT_TRANSLATE_NOOP("Commands",
                       "Take the account's sections out of your vdirsyncer configuration (every\n"
                       "other line stays as it is), its password out of the keyring and its sync\n"
                       "status away; --delete-folder also deletes the folder with its cards.\n"),
     AccountRemoveOptions, "-", 0, SIZE_MAX, orv::cli::AccountRemove},
};

// The row a call names, with the words after its name; null when none.
const CommandRow* FindRow(const std::vector<std::string>& args, std::size_t& used) {
    // Reads args[0] without a check, so args must not be empty. Run returns earlier on an empty
    // call, and Help returns earlier when no word follows its own.
    for (const CommandRow& row : Commands) {
        // A row without a blank is compared with the first word only. "account add" is taken apart
        // at the blank and needs both words, so "account" alone finds no row and ends up in
        // GroupError.
        const std::size_t space = row.name.find(' ');
        if (space == std::string_view::npos
                ? args[0] == row.name
                : args.size() > 1 && args[0] == row.name.substr(0, space) && args[1] == row.name.substr(space + 1)) {
            // The number of words the name took, 1 or 2, which tells the caller where the
            // command's own arguments begin. It stays unchanged when no row fits.
            used = space == std::string_view::npos ? 1 : 2;
            return &row;
        }
    }
    return nullptr;
}

// For "account" without one of its commands: which they are.
int GroupError(const std::vector<std::string>& args) {
    // Collects the second words of the commands whose first word is args[0]. The blank is part of
    // the comparison, so "acc" does not pass for "account". The views point into the constant
    // table and stay valid.
    std::vector<std::string_view> members;
    for (const CommandRow& row : Commands)
        if (row.name.size() > args[0].size() && row.name.substr(0, args[0].size() + 1) == args[0] + ' ')
            members.push_back(row.name.substr(args[0].size() + 1));
    // No command begins with this word, so it is not a group but simply unknown.
    if (members.empty())
        return UsageError(Filled(QCoreApplication::translate("Usage", "unknown command %1"), {Quoted(args[0])}));
    const std::string last = Utf8(QCoreApplication::translate("Usage", "or"));
    std::string choice;
    // Puts a comma between the words and the translated "or" before the last one: add, list and
    // remove become "add, list or remove". A single member stands alone, since the first one gets
    // nothing in front.
    for (std::size_t i = 0; i < members.size(); ++i)
        choice += std::string(i == 0                    ? ""
                              : i + 1 == members.size() ? " " + last + " "
                                                        : ", ") +
                  std::string(members[i]);
    // With a second word the message also names it: "account drop" is answered with the three
    // commands and "not" followed by the quoted word. Without one only the choice is given.
    if (args.size() > 1)
        return UsageError(
            Filled(QCoreApplication::translate("Usage", "%1 takes %2, not %3"), {args[0], choice, Quoted(args[1])}));
    return UsageError(Filled(QCoreApplication::translate("Usage", "%1 takes %2"), {args[0], choice}));
}

// args[0] is the word that asked for help, "help" or an option such as "--help". Alone it prints
// the list of all commands; Run allows further words only after "help".
int Help(const std::vector<std::string>& args) {
    if (args.size() == 1) {
        WriteOut(OverallHelp(Commands));
        return ExitOk;
    }
    std::size_t used = 0;
    // The words after "help" are looked up as a call would be: "help account add" becomes the two
    // words "account" and "add" and finds that row, while "help account" gets the list of its
    // commands from GroupError.
    const std::vector<std::string> named(args.begin() + 1, args.end());
    const CommandRow* row = FindRow(named, used);
    if (row == nullptr) return GroupError(named);
    // Words left over after the name are refused: in "help check extra" the name takes one of the
    // two words.
    if (used != named.size()) return UsageError(QCoreApplication::translate("Usage", "help takes one COMMAND"));
    WriteOut(CommandHelp(*row));
    return ExitOk;
}

// args comes without the program's name. The words that need no table row are dealt with first;
// only then is the table asked, the rest of the line read against the row, the count checked and
// the function called.
int Run(const std::vector<std::string>& args) {
    if (args.empty()) return UsageError(QCoreApplication::translate("Usage", "no command given"));
    if (args[0] == "--help" || args[0] == "-h") {
        if (args.size() != 1) return UsageError(QCoreApplication::translate("Usage", "--help takes no arguments"));
        return Help(args);
    }
    if (args[0] == "--version") {
        if (args.size() != 1) return UsageError(QCoreApplication::translate("Usage", "--version takes no arguments"));
        WriteOut(VersionLine() + "\n");
        return ExitOk;
    }
    if (args[0] == "--completions") {
        if (args.size() != 2)
            return UsageError(QCoreApplication::translate("Usage", "--completions takes bash, zsh or fish"));
        const std::string script = CompletionScript(Commands, args[1]);
        // An empty script stands for a shell the function does not know, so the name is reported
        // and nothing is printed.
        if (script.empty())
            return UsageError(
                Filled(QCoreApplication::translate("Usage", "--completions takes bash, zsh or fish, not %1"),
                       {Quoted(args[1])}));
        WriteOut(script);
        return ExitOk;
    }
    if (args[0] == "help") return Help(args);
    std::size_t used = 0;
    const CommandRow* row = FindRow(args, used);
    if (row == nullptr) return GroupError(args);
    // Only the words after the command's name go on, two fewer than args for "account add" and one
    // fewer for "list".
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(used), args.end());
    CommandCall call;
    Message wrong;
    // The options are read by the row's own table, so the same option can mean different things in
    // two commands. A mistake comes back as a message that is translated only here.
    if (!ReadCommandCall(row->name, row->options, row->places.size(), rest, call, wrong))
        return UsageError(Translated(wrong));
    // Help is answered before the words are counted, so "orv list --help" works without a BOOK.
    if (call.help) {
        WriteOut(CommandHelp(*row));
        return ExitOk;
    }
    // For check, least 1 and most 0 mean exactly one word; for delete, 2 and 4 mean any number
    // from two to four.
    const std::size_t most = row->most == 0 ? row->arguments : row->most;
    // The functions index their arguments directly, args[0] in CheckCommand for example, and rely
    // on the least number being checked here.
    if (call.words < row->arguments || call.words > most)
        return UsageError(Filled(
            most > row->arguments
                ? (row->arguments == 1 ? QCoreApplication::translate("Usage", "%1 takes at least %2 argument, not %3")
                                       : QCoreApplication::translate("Usage", "%1 takes at least %2 arguments, not %3"))
                : (row->arguments == 1 ? QCoreApplication::translate("Usage", "%1 takes %2 argument, not %3")
                                       : QCoreApplication::translate("Usage", "%1 takes %2 arguments, not %3")),
            {std::string(row->name), std::to_string(row->arguments), std::to_string(call.words)}));
    // The document is made only now, after the call has proved well formed, so help texts and
    // usage errors do without one. It lives until the command's function has returned.
    CAppDoc doc;                   // messages go to standard error
    doc.SetOpenRecordsIds(false);  // only a command that holds the lock writes
    return row->run(doc, call);
}

// A run succeeds only when everything it wrote arrived.
int CheckedStatus(int status) {
    // Output can wait in a buffer, so a full disk or a closed pipe may show only at this flush.
    // Without it a command could report success for output that did not arrive.
    const int out = FlushFailure(stdout, StdoutFailure);
    // Only a positive result carries a reason that can be put into words. Any other result that is
    // not zero gives no message here but still fails the run below.
    if (out > 0)
        WriteErr(
            "orv: " +
            Filled(QCoreApplication::translate("Output", "cannot write to standard output: %1"), {ReasonText(out)}) +
            "\n");
    // Standard error is flushed last, so the message written just above is covered by the test as
    // well.
    const bool errFailed = FlushFailure(stderr, 0) != 0;
    // Only a success is turned into a failure. A status that already says something else, such as
    // that of a usage error, is kept.
    if (status == ExitOk && (out != 0 || errFailed)) return ExitFailed;
    return status;
}

}  // namespace

// The handler around the body turns any exception into a message and a failing status, where it
// would otherwise end the process abnormally. The signal has to be ignored before the first write,
// because its default action ends the process in the middle of a save.
int main(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG and the save reports it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Starts as a failure, because an exception thrown inside Run leaves it unassigned and the
    // last line then returns this value.
    int status = ExitFailed;
    try {
        // The raw bytes, before Qt looks at the command line.
        const std::vector<std::string> args(argv + 1, argv + argc);
        QCoreApplication app(argc, argv);
        // The messages of Run are translated when they are made, so the translations have to be in
        // place before it is called, and the application object before them.
        InstallTranslations(app, MessageLanguages(ProcessEnvironment), TranslationFolders());
        status = Run(args);
        return CheckedStatus(status);  // while the translations are installed
    } catch (...) {
        WriteToStderr(CaughtExceptionText());  // out of memory outside the document's own handlers
    }
    // Reached only after an exception. The application object is gone by then, but what was
    // printed before the exception still has to be flushed and checked.
    return CheckedStatus(status);
}
