// SPDX-License-Identifier: MIT
#include "app/cli/interchange_commands.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

#include "app/cli/birthdays.h"
#include "app/cli/cli_support.h"
#include "app/cli/email_query.h"
#include "app/cli/mapped_file.h"
#include "app/cli/vdir_commands.h"
#include "app/document/app_doc.h"
#include "app/document/contact_export.h"
#include "app/document/contact_import.h"
#include "app/document/duplicates.h"
#include "app/files/file_path.h"

using namespace orv::doc;
using namespace orv::files;

namespace orv::cli {

namespace {

// Carries out the commands import, export, email and birthdays on a book that the given CAppDoc
// opens, and returns the exit status. Import is the one that changes the book, so it takes the
// lock and holds it from before the book is opened until it is saved. The others settle their
// options first, so that a wrong call is told before a book is read. Email tries to do without
// opening the book in the document at all. EndsWith, which export uses to tell a format by the
// file name, lowers the ASCII letters of the text only, so its suffix must be given in lower case.
bool EndsWith(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

}  // namespace

// The first argument is the book, which the caller must have made sure of; the others are sources.
// They are loaded before the lock is taken, turned into contacts after the book is open, then
// added and saved together.
int ImportCommand(CAppDoc& doc, const CommandCall& call) {
    const std::vector<std::string>& args = call.args;
    // The sources first: one that keeps the command waiting (a pipe) must
    // not keep the book's other writers out meanwhile.
    std::vector<CardImport::SourceFile> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        QString message;
        // The first source that cannot be loaded ends the command while the book is still unlocked
        // and untouched, so no import is done by halves.
        if (!CardImport::LoadSource(PathArgument(args[i]), QString::fromStdString(ShownPath(args[i])), files,
                                    message)) {
            doc.ShowMessage(message);
            return ExitFailed;
        }
    }
    const QString path = PathArgument(args[0]);
    // Whether the book exists is only known once no other writer can make it.
    if (!doc.LockForChange(path)) return ExitFailed;
    const bool created = KindOfFile(path) == FileKind::Missing;
    // A missing book is begun empty and gets its file only with the save below; one that exists
    // has to open, and is not replaced by a new one when it does not.
    if (created ? !doc.DoNew() : !doc.DoOpen(path)) return ExitFailed;

    CardImport import(doc);
    import.ReadFiles(files);
    // The loaded sources are dropped once read, so that they do not take up memory beside the
    // contacts while those are added and saved.
    files.clear();
    for (const QString& warning : import.Warnings()) doc.ShowMessage(warning);
    // Taken before the contacts are moved out of `import` below; afterwards their number could not
    // be relied on.
    const std::size_t count = import.Contacts().size();
    std::vector<quint32> added;
    // With contacts to add, an empty answer means failure. Without any it would be the normal
    // answer, so the call is left out then.
    if (count > 0 && (added = AddImportedContacts(doc, std::move(import.Contacts()))).empty()) return ExitFailed;
    // An import that brought nothing leaves an existing book's file unwritten, but a book that was
    // missing is saved even when empty, so that it exists afterwards.
    if ((count > 0 || created) && !doc.DoSave(path)) return ExitFailed;
    // The file is done with here. Other writers need not wait until the reader of the output below
    // has taken it.
    doc.ReleaseLock();

    WriteOut(Utf8(ImportedWithLookAlikes(count, LookAlikeCount(doc.m_contacts, added))) + "\n");
    // The book is already saved at this point: when the output cannot be written the command
    // fails, but the import stands, and the message is given both facts.
    if (!ResultWritten(
            Filled(QCoreApplication::translate("Output", "the contacts were imported into %1"), {ShownPath(args[0])}),
            Utf8(QCoreApplication::translate("Output", "their number"))))
        return ExitFailed;
    return ExitOk;
}

// Every check of the call comes before the book is opened. The format is settled in steps: the
// --format option, the ending of the output name, then vCard for standard output.
int ExportCommand(CAppDoc& doc, const CommandCall& call) {
    std::optional<std::string> version, format;
    const bool vdir = call.Has("--vdir");
    for (const GivenOption& option : call.options) {
        // An option may come without a value, and Value() is not asked then. The conditional makes
        // a string of its own, which the reference keeps alive for this round of the loop. An
        // option given twice counts as given last.
        const std::string& value = option.values.empty() ? std::string() : option.Value();
        if (option.name == "--vcard-version") {
            if (value != "3.0" && value != "4.0")
                return UsageError(Filled(QCoreApplication::translate("Usage", "--vcard-version is 3.0 or 4.0, not %1"),
                                         {Quoted(value)}));
            version = value;
        } else if (option.name == "--format") {
            if (value != "vcf" && value != "ics" && value != "csv" && value != "ldif")
                return UsageError(
                    Filled(QCoreApplication::translate("Usage", "--format is vcf, ics, csv or ldif, not %1"),
                           {Quoted(value)}));
            format = value;
        }
    }
    const std::vector<std::string>& files = call.args;
    if (files.size() != 2)
        return UsageError(Filled(files.size() == 1
                                     ? QCoreApplication::translate("Usage", "export takes BOOK and OUT, not %1 name")
                                     : QCoreApplication::translate("Usage", "export takes BOOK and OUT, not %1 names"),
                                 {std::to_string(files.size())}));
    if (vdir) {
        if (version || format)
            return UsageError(QCoreApplication::translate(
                "Usage", "--vdir writes vCard 4.0 files; it takes no --vcard-version or --format"));
        return ExportVdir(doc, files[0], files[1]);
    }
    const std::string& out = files[1];
    // The name says the format; --format says it for standard output or
    // for any other name.
    std::optional<std::string> named;
    // "Book.VCF" names vcf as "book.vcf" does. "-" has none of the endings, so standard output
    // leaves `named` empty.
    if (EndsWith(out, ".vcf")) named = "vcf";
    if (EndsWith(out, ".ics")) named = "ics";
    if (EndsWith(out, ".csv")) named = "csv";
    if (EndsWith(out, ".ldif") || EndsWith(out, ".ldi")) named = "ldif";
    // A name and an option that agree are fine; "a.vcf" with --format csv is refused rather than
    // letting one of them win.
    if (format && named && *format != *named)
        return UsageError(Filled(QCoreApplication::translate("Usage", "%1 is named .%2, but --format says %3"),
                                 {Quoted(out), *named, *format}));
    // For "-" without --format this gives vcf; for a name like "contacts.txt" it stays empty and
    // the call is refused below.
    if (!format) format = named ? *named : out == "-" ? std::optional<std::string>("vcf") : std::nullopt;
    if (!format)
        return UsageError(
            Filled(QCoreApplication::translate(
                       "Usage", "the format of %1 is not known: name it .vcf, .ics, .csv or .ldif, or give --format"),
                   {Quoted(out)}));
    // `format` is set from here on. As the default for "-" is already filled in, --vcard-version
    // passes with standard output alone.
    if (version && *format != "vcf")
        return UsageError(Filled(QCoreApplication::translate("Usage", "--vcard-version is for vCards, not for %1"),
                                 {*format == "ics"   ? "iCalendar"
                                  : *format == "csv" ? "CSV"
                                                     : "LDIF"}));

    if (!doc.DoOpen(PathArgument(files[0]))) return ExitFailed;
    // The version was checked above, so anything but "3.0" is 4.0 or not given, and both mean
    // vCard 4.0.
    const ExportFormat chosen = *format == "ics"                ? ExportFormat::ICalendar
                                : *format == "csv"              ? ExportFormat::Csv
                                : *format == "ldif"             ? ExportFormat::Ldif
                                : version.value_or("") == "3.0" ? ExportFormat::Vcard3
                                                                : ExportFormat::Vcard4;
    const ExportText text = MakeExport(doc.m_contacts, chosen);
    for (const QString& warning : text.warnings) doc.ShowMessage(warning);
    if (out == "-") {
        WriteOut(text.text);
        return ExitOk;
    }
    return WriteExportFile(doc, PathArgument(out), text.text) ? ExitOk : ExitFailed;
}

// Searches the few contacts that ReadCandidates picks from the mapped file, or else the whole book
// opened in the document. Finding nothing is a failure in the exit status, so that a script can
// tell.
int EmailCommand(CAppDoc& doc, const CommandCall& given) {
    Message wrong;
    const std::optional<EmailCall> call = EmailCallFrom(given, wrong);
    if (!call) return UsageError(Translated(wrong));
    const EmailQuery query(call->query);
    std::optional<ContactBook> candidates;
    {
        // The mapping lasts only for this block, while `candidates` is declared outside it because
        // the search below still reads it.
        const MappedFile file(call->book);
        if (file.Mapped()) {
            try {
                candidates = ReadCandidates(file.View(), query);
            } catch (...) {
                candidates.reset();  // the whole book is read below, and its message shown
            }
        }
    }
    // Asks whether there is a candidate book, not whether it holds anyone: an empty one is a full
    // answer and the book is not opened. It is missing when the file was not mapped, when
    // ReadCandidates declined, or when it threw.
    if (!candidates && !doc.DoOpen(PathArgument(call->book))) return ExitFailed;
    // The category is applied here for both ways, since the candidates were picked by the query
    // alone.
    const std::vector<EmailMatch> matches =
        FindAddresses(candidates ? *candidates : doc.m_contacts, query, call->category);
    WriteOut(EmailAnswer(matches, call->parsable, call->firstLine));
    return matches.empty() ? ExitFailed : ExitOk;
}

// Without options it looks 30 days ahead from the current date.
int BirthdaysCommand(CAppDoc& doc, const CommandCall& call) {
    quint32 days = 30;
    QDate today = QDate::currentDate();
    for (const GivenOption& option : call.options) {
        // Each option here must carry a value. Whatever is not --days is read as the starting day,
        // so a further option in the command's table needs a branch of its own.
        const std::string& value = option.Value();
        if (option.name == "--days") {
            const std::optional<quint32> number = ParseId(value);
            if (!number)
                return UsageError(
                    Filled(QCoreApplication::translate("Usage", "--days takes a whole number of days, not %1"),
                           {Quoted(value)}));
            days = *number;
        } else {
            const std::optional<QDate> date = ParseDate(value);
            if (!date)
                return UsageError(Filled(QCoreApplication::translate("Usage", "not a day in the form YYYY-MM-DD: %1"),
                                         {Quoted(value)}));
            today = *date;
        }
    }
    const std::vector<std::string>& rest = call.args;
    if (rest.size() != 1)
        return UsageError(Filled(QCoreApplication::translate("Usage", "%1 takes one BOOK, not %2"),
                                 {"birthdays", std::to_string(rest.size())}));

    if (!doc.DoOpen(PathArgument(rest[0]))) return ExitFailed;
    std::string text;
    for (const ComingBirthday& birthday : ComingBirthdays(doc.m_contacts, today, days)) {
        text += DateText(birthday.date);
        text += '\t';
        AppendEscaped(text, birthday.name);
        text += '\t';
        // An unknown age leaves the field empty, but the tab before it is still written, so that
        // each line has three fields.
        if (birthday.age) text += std::to_string(*birthday.age);
        text += '\n';
    }
    WriteOut(text);
    // No birthday in the time asked for is a success with empty output, unlike an email query
    // without a match.
    return ExitOk;
}

}  // namespace orv::cli
