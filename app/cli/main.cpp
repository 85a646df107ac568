// orv: works on a contact file the way the desktop program does, through the
// same document code, for scripts and tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_support.h"
#include "app/cli/interchange_commands.h"
#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/file_path.h"
#include "app/document/message_box.h"

namespace orv::cli {

const std::string_view usage_text =
    "Usage: orv COMMAND ARGUMENT...\n"
    "Works on an orv contact file (XML) exactly as the desktop program does.\n"
    "\n"
    "Commands:\n"
    "  check FILE\n"
    "      Open FILE as File > Open does and print the number of contacts.\n"
    "  show FILE\n"
    "      Print the rows of the contact tree in the order the program shows them,\n"
    "      one line per row: a contact row, then its address and event rows, which\n"
    "      begin with a TAB. The four column texts of a row are separated by TABs;\n"
    "      a backslash, TAB, CR or LF inside a text is written as \\\\, \\t, \\r, \\n,\n"
    "      any other control character as \\x and the hex digits of its bytes (ESC is\n"
    "      \\x1b), so that a file cannot drive the terminal.\n"
    "  add-contact FILE FIRST LAST EMAIL\n"
    "      Open FILE (or start a new book when FILE does not exist), add the contact\n"
    "      under the next id, save FILE and print the id.\n"
    "  add-event FILE ID TYPE YYYY-MM-DD HOUR MINUTE DETAILS\n"
    "      Add an event to the contact with that id, as the event editor does, save\n"
    "      FILE and print the event's row. TYPE is Birthday, Meeting or Gig; HOUR is\n"
    "      a text such as 0800 (its value divided by 100 is the hour, so 2400 gives\n"
    "      an invalid date), MINUTE one such as 30. FILE is saved only when the\n"
    "      event was added.\n"
    "  resave IN OUT\n"
    "      Open IN and save it as OUT, as File > Save As does.\n"
    "  import BOOK SOURCE...\n"
    "      Add the contacts of vCard files (versions 2.1, 3.0 and 4.0) to BOOK, a\n"
    "      contact file (started when it does not exist), and print how many were\n"
    "      imported. A SOURCE is a .vcf file or a folder whose .vcf files are read.\n"
    "      A card that cannot be read, has the UID of a contact in BOOK or a text too\n"
    "      long for BOOK is left out with a warning naming its file and line. When a\n"
    "      SOURCE cannot be read, BOOK is left as it was.\n"
    "  export [--vcard-version 3.0|4.0] [--format vcf|ics] BOOK OUT\n"
    "      Write every contact of BOOK to OUT as vCard 4.0 (or 3.0) when OUT ends in\n"
    "      .vcf, or every event as iCalendar when it ends in .ics. OUT - writes to\n"
    "      standard output, as vCard unless --format ics. OUT is replaced in one step.\n"
    "  email [--parsable [--remove-first-line]] BOOK QUERY\n"
    "      Print the e-mail addresses of the contacts whose first name, last name,\n"
    "      \"first last\" or nickname holds QUERY, and any other address that holds\n"
    "      it, case aside, as \"Name <address>\". With --parsable, as mail clients\n"
    "      (mutt, neomutt, aerc) ask: a first line that says how many were found,\n"
    "      then ADDRESS<TAB>NAME<TAB>KIND per address; --remove-first-line leaves\n"
    "      out the first line. Exit status 1 when none is found. Only the contacts\n"
    "      that can match are read, so the rest of BOOK is not checked.\n"
    "  birthdays [--days N] [--today YYYY-MM-DD] BOOK\n"
    "      Print the birthdays of the next N days (30 unless given), today\n"
    "      included, in date order: DATE<TAB>NAME<TAB>AGE, the age left empty when\n"
    "      the year of birth is not known. 29 February falls on 28 February in other\n"
    "      years. --today counts from another day than today.\n"
    "  --help\n"
    "      Print this help.\n"
    "\n"
    "Commands that change a file hold a lock beside it (FILE.lock) while they read,\n"
    "change and write it, so that commands run at the same time change it one after\n"
    "the other; a command that cannot get the lock within a few seconds changes\n"
    "nothing and fails. A save replaces the file in one step and keeps its owner,\n"
    "group and mode.\n"
    "\n"
    "Results go to standard output, messages to standard error. Exit status: 0 on\n"
    "success, 1 when a file cannot be opened or saved, an edit fails (the message\n"
    "is the one the program shows) or the output cannot be written, 2 for a wrong\n"
    "call.\n";

}  // namespace orv::cli

namespace {

using namespace orv::cli;

std::string row_line(const ContactRow& row) {
    std::string line;
    if (row.kind != ContactRow::Contact) line += '\t';
    for (std::size_t i = 0; i < row.columns.size(); ++i) {
        if (i > 0) line += '\t';
        append_escaped(line, row.columns[i]);
    }
    line += '\n';
    return line;
}

int check(CAppDoc& doc, const std::vector<std::string>& args) {
    if (!doc.DoOpen(path_argument(args[0]))) return exit_failed;
    write_out(std::to_string(doc.m_contacts.size()) + "\n");
    return exit_ok;
}

int show(CAppDoc& doc, const std::vector<std::string>& args) {
    if (!doc.DoOpen(path_argument(args[0]))) return exit_failed;
    std::string text;
    for (const ContactRow& row : ContactRows(doc.m_contacts)) text += row_line(row);
    write_out(text);
    return exit_ok;
}

int add_contact(CAppDoc& doc, const std::vector<std::string>& args) {
    const QString path = path_argument(args[0]);
    // Whether the book exists is only known once no other writer can make it.
    if (!doc.LockForChange(path)) return exit_failed;
    if (KindOfFile(path) != FileKind::Missing ? !doc.DoOpen(path) : !doc.DoNew()) return exit_failed;
    const quint32 id = AddContact(doc, args[1], args[2], args[3]);
    if (id == 0 || !doc.DoSave(path)) return exit_failed;
    doc.ReleaseLock();
    write_out(std::to_string(id) + "\n");
    if (!result_written("the contact was saved in " + display_path(args[0]) + " under the id " + std::to_string(id),
                        "the id"))
        return exit_failed;
    return exit_ok;
}

int add_event(CAppDoc& doc, const std::vector<std::string>& args) {
    const std::optional<quint32> id = parse_id(args[1]);
    if (!id) return usage_error("not a contact id: " + quoted(args[1]));
    const std::optional<QDate> date = parse_date(args[3]);
    if (!date) return usage_error("not a day in the form YYYY-MM-DD: " + quoted(args[3]));

    const QString path = path_argument(args[0]);
    if (!doc.LockForChange(path) || !doc.DoOpen(path)) return exit_failed;
    const orv::Contact* contact = doc.m_contacts.find(*id);
    if (contact == nullptr) {
        // The program adds nothing then; there is nothing to save.
        doc.ShowMessage(QStringLiteral("No contact has the id %1").arg(*id));
        return exit_failed;
    }
    const std::size_t before = contact->m_events.size();
    EventInput input;
    input.type = args[2];
    input.year = date->year();
    input.month = date->month();
    input.day = date->day();
    input.hour = args[4];
    input.minute = args[5];
    input.details = args[6];
    if (!AddEventAndUpdate(doc, *id, input) || contact->m_events.size() == before) return exit_failed;
    if (!doc.DoSave(path)) return exit_failed;
    doc.ReleaseLock();

    // The new event is the contact's last row.
    std::string added;
    for (const ContactRow& row : ContactRows(doc.m_contacts))
        if (row.key == *id) added = row_line(row);
    write_out(added);
    if (!result_written("the event was saved in " + display_path(args[0]), "its row")) return exit_failed;
    return exit_ok;
}

int resave(CAppDoc& doc, const std::vector<std::string>& args) {
    const QString out = path_argument(args[1]);
    if (!doc.LockForChange(out) || !doc.DoOpen(path_argument(args[0]))) return exit_failed;
    return doc.DoSave(out) ? exit_ok : exit_failed;
}

struct Command {
    std::string_view name;
    std::size_t arguments;  // the fewest
    std::size_t most;       // the most; 0: as many as `arguments`, SIZE_MAX: no limit
    int (*run)(CAppDoc&, const std::vector<std::string>&);
};

constexpr Command commands[] = {
    {"check", 1, 0, check},
    {"show", 1, 0, show},
    {"add-contact", 4, 0, add_contact},
    {"add-event", 7, 0, add_event},
    {"resave", 2, 0, resave},
    {"import", 2, SIZE_MAX, orv::cli::ImportCommand},
    {"export", 2, SIZE_MAX, orv::cli::ExportCommand},
    {"email", 2, SIZE_MAX, orv::cli::EmailCommand},
    {"birthdays", 1, SIZE_MAX, orv::cli::BirthdaysCommand},
};

int run(const std::vector<std::string>& args) {
    if (args.empty()) return usage_error("no command given");
    if (args[0] == "--help" || args[0] == "-h") {
        if (args.size() != 1) return usage_error("--help takes no arguments");
        write_out(usage_text);
        return exit_ok;
    }
    for (const Command& command : commands) {
        if (args[0] != command.name) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        const std::size_t most = command.most == 0 ? command.arguments : command.most;
        if (rest.size() < command.arguments || rest.size() > most)
            return usage_error(std::string(command.name) + " takes " + (most > command.arguments ? "at least " : "") +
                               std::to_string(command.arguments) +
                               (command.arguments == 1 ? " argument" : " arguments") + ", not " +
                               std::to_string(rest.size()));
        CAppDoc doc;  // messages go to standard error
        return command.run(doc, rest);
    }
    return usage_error("unknown command " + quoted(args[0]));
}

// A run succeeds only when everything it wrote arrived.
int checked_status(int status) {
    const int out = flush_failure(stdout, stdout_failure);
    if (out > 0) write_err("orv: cannot write to standard output: " + reason_text(out) + "\n");
    const bool err_failed = flush_failure(stderr, 0) != 0;
    if (status == exit_ok && (out != 0 || err_failed)) return exit_failed;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write fails with EFBIG and the save reports it.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = exit_failed;
    try {
        // The raw bytes, before Qt looks at the command line.
        const std::vector<std::string> args(argv + 1, argv + argc);
        QCoreApplication app(argc, argv);
        status = run(args);
    } catch (...) {
        WriteToStderr(CaughtExceptionText());  // out of memory outside the document's own handlers
    }
    return checked_status(status);
}
