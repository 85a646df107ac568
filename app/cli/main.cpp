// orv: works on a contact file the way the desktop program does, through the
// same document code, for scripts and tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/vdir_commands.h"
#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/file_path.h"
#include "app/document/message_box.h"

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

constexpr std::string_view usage_text =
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
    "  init-vdir DIR BOOK\n"
    "      Write BOOK as a vdir in the folder DIR (made when missing, and holding no\n"
    "      .vcf file yet): one vCard file per contact, named after its UID, and the\n"
    "      index .orv-ids that keeps the contacts' ids.\n"
    "  export --vdir DIR BOOK\n"
    "      Make the folder DIR hold exactly the contacts of BOOK: its cards are\n"
    "      matched to the contacts by UID, and only the cards that differ are\n"
    "      written; the cards of contacts not in BOOK are removed.\n"
    "  sync BOOK_DIR\n"
    "      Run vdirsyncer sync for the pair of your vdirsyncer configuration that\n"
    "      names the folder BOOK_DIR; print vdirsyncer's progress, then what changed.\n"
    "  --help\n"
    "      Print this help.\n"
    "\n"
    "Commands that change a file hold a lock beside it (FILE.lock) while they read,\n"
    "change and write it, so that commands run at the same time change it one after\n"
    "the other; a command that cannot get the lock within a few seconds changes\n"
    "nothing and fails. A save replaces the file in one step and keeps its owner,\n"
    "group and mode.\n"
    "\n"
    "A book may also be a folder of vCard files, a vdir as vdirsyncer and khard keep\n"
    "them: each *.vcf file in it is one contact, other files are passed by, and a\n"
    "file that cannot be read is named and left as it is. A save writes only the\n"
    "cards that changed, each in one step; a card that another program changed\n"
    "since it was read is not overwritten: the command fails and names the file.\n"
    "The ids are kept in DIR/.orv-ids, the lock is DIR/.orv-ids.lock. resave into\n"
    "an existing folder writes the book there as export --vdir does.\n"
    "\n"
    "Results go to standard output, messages to standard error. Exit status: 0 on\n"
    "success, 1 when a file cannot be opened or saved, an edit fails (the message\n"
    "is the one the program shows) or the output cannot be written, 2 for a wrong\n"
    "call.\n";

// errno of the first write to standard output that failed, 0 while none has.
int stdout_failure = 0;

void write_out(std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() && stdout_failure == 0)
        stdout_failure = errno != 0 ? errno : EIO;
}

void write_err(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stderr); }

// Flushes the stream; 0 when everything written to it arrived, else the
// reason (`earlier` when a write already failed).
int flush_failure(std::FILE* stream, int earlier) {
    errno = 0;
    const bool failed = std::fflush(stream) != 0 || std::ferror(stream) != 0;
    if (earlier != 0) return earlier;
    return failed ? (errno != 0 ? errno : EIO) : 0;
}

std::string reason_text(int code) { return qt_error_string(code).toStdString(); }

// After a change was saved: whether its result reached standard output. When
// it did not, says that the change was saved all the same.
bool result_written(const std::string& saved, const std::string& result) {
    const int failure = flush_failure(stdout, stdout_failure);
    if (failure == 0) return true;
    stdout_failure = -1;  // reported here
    write_err("orv: " + saved + ", but " + result + " cannot be written to standard output: " + reason_text(failure) +
              "\n");
    return false;
}

int usage_error(std::string_view reason) {
    write_err("orv: ");
    write_err(reason);
    write_err("\n\n");
    write_err(usage_text);
    return exit_usage;
}

// The bytes of the argument name the file, whatever the locale (no UTF-8
// decoding that would replace bytes).
QString path_argument(const std::string& argument) { return PathFromBytes(QByteArray::fromStdString(argument)); }

std::string display_path(const std::string& argument) {
    return DisplayPath(path_argument(argument)).toUtf8().toStdString();
}

std::optional<quint32> parse_id(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    quint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<quint64>(c - '0');
    }
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<quint32>(value);
}

// YYYY-MM-DD naming a real day: what a calendar can hand over.
std::optional<QDate> parse_date(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day || !QDate::isValid(*year, *month, *day)) return std::nullopt;
    return QDate(*year, *month, *day);
}

void append_hex(std::string& line, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    line += "\\x";
    line += digits[byte >> 4];
    line += digits[byte & 0xF];
}

// Control characters never reach the terminal as they are: C0 and DEL, and
// U+0080 to U+009F as UTF-8 stores them (C2 80 to C2 9F). Other bytes,
// Windows-1252 text included, are written as stored.
void append_escaped(std::string& line, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\r': line += "\\r"; break;
            case '\n': line += "\\n"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    append_hex(line, c);
                } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                           static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                    append_hex(line, c);
                    append_hex(line, static_cast<unsigned char>(text[++i]));
                } else {
                    line += static_cast<char>(c);
                }
        }
    }
}

// An argument quoted in a usage error, escaped as show escapes texts.
std::string quoted(const std::string& argument) {
    std::string text = "'";
    append_escaped(text, argument);
    return text + "'";
}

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
    std::size_t arguments;
    int (*run)(CAppDoc&, const std::vector<std::string>&);
};

constexpr Command commands[] = {
    {"check", 1, check},
    {"show", 1, show},
    {"add-contact", 4, add_contact},
    {"add-event", 7, add_event},
    {"resave", 2, resave},
    // Books kept as vdir folders (vdir_commands.h).
    {"init-vdir", 2, InitVdir},
    {"export", 3, ExportVdir},
    {"sync", 1, SyncVdir},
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
        if (rest.size() != command.arguments)
            return usage_error(std::string(command.name) + " takes " + std::to_string(command.arguments) +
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
