// orv: works on a contact file the way the desktop program does, through the
// same document code, for scripts and tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"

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
    "      a backslash, TAB, CR or LF inside a text is written as \\\\, \\t, \\r, \\n.\n"
    "  add-contact FILE FIRST LAST EMAIL\n"
    "      Open FILE (or start a new book when FILE does not exist), add the contact\n"
    "      under the next id, save FILE and print the id. The file format has no\n"
    "      place for the e-mail address: it is not saved.\n"
    "  add-event FILE ID TYPE YYYY-MM-DD HOUR MINUTE DETAILS\n"
    "      Add an event to the contact with that id, as the event editor does, save\n"
    "      FILE and print the event's row. TYPE is Birthday, Meeting or Gig; HOUR is\n"
    "      a text such as 0800 (its value divided by 100 is the hour, so 2400 gives\n"
    "      an invalid date), MINUTE one such as 30. FILE is saved only when the\n"
    "      event was added.\n"
    "  resave IN OUT\n"
    "      Open IN and save it as OUT, as File > Save As does.\n"
    "  --help\n"
    "      Print this help.\n"
    "\n"
    "Results go to standard output, messages to standard error. Exit status: 0 on\n"
    "success, 1 when a file cannot be opened or saved or an edit fails (the message\n"
    "is the one the program shows), 2 for a wrong call.\n";

void write_out(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

void write_err(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stderr); }

int usage_error(std::string_view reason) {
    write_err("orv: ");
    write_err(reason);
    write_err("\n\n");
    write_err(usage_text);
    return exit_usage;
}

QString path_argument(const std::string& argument) { return QFile::decodeName(QByteArray::fromStdString(argument)); }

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

void append_escaped(std::string& line, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\r': line += "\\r"; break;
            case '\n': line += "\\n"; break;
            default: line += c;
        }
    }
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
    if (QFileInfo::exists(path) ? !doc.DoOpen(path) : !doc.DoNew()) return exit_failed;
    const quint32 id = AddContact(doc, args[1], args[2], args[3]);
    if (id == 0 || !doc.DoSave(path)) return exit_failed;
    write_out(std::to_string(id) + "\n");
    return exit_ok;
}

int add_event(CAppDoc& doc, const std::vector<std::string>& args) {
    const std::optional<quint32> id = parse_id(args[1]);
    if (!id) return usage_error("not a contact id: '" + args[1] + "'");
    const std::optional<QDate> date = parse_date(args[3]);
    if (!date) return usage_error("not a day in the form YYYY-MM-DD: '" + args[3] + "'");

    const QString path = path_argument(args[0]);
    if (!doc.DoOpen(path)) return exit_failed;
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

    // The new event is the contact's last row.
    std::string added;
    for (const ContactRow& row : ContactRows(doc.m_contacts))
        if (row.key == *id) added = row_line(row);
    write_out(added);
    return exit_ok;
}

int resave(CAppDoc& doc, const std::vector<std::string>& args) {
    if (!doc.DoOpen(path_argument(args[0]))) return exit_failed;
    return doc.DoSave(path_argument(args[1])) ? exit_ok : exit_failed;
}

struct Command {
    std::string_view name;
    std::size_t arguments;
    int (*run)(CAppDoc&, const std::vector<std::string>&);
};

constexpr Command commands[] = {
    {"check", 1, check},         {"show", 1, show},     {"add-contact", 4, add_contact},
    {"add-event", 7, add_event}, {"resave", 2, resave},
};

}  // namespace

int main(int argc, char** argv) {
    // The raw bytes, before Qt looks at the command line.
    std::vector<std::string> args(argv + 1, argv + argc);
    QCoreApplication app(argc, argv);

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
        CAppDoc doc([](const QString& text) {
            write_err(text.toUtf8().toStdString());
            write_err("\n");
        });
        return command.run(doc, rest);
    }
    return usage_error("unknown command '" + args[0] + "'");
}
