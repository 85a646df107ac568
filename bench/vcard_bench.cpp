// SPDX-License-Identifier: MIT
// Speed of vCard import and export on generated address books of 10,000
// and 100,000 contacts, and iCalendar export, beside Debian's python3-vobject
// reading and writing the same 10,000-card file (on 100,000 it takes
// minutes). Prints a Markdown table and the verdict on the target of
// 100 MB/s each way.
//
// orv_vcard_bench [--data DIR] [--repetitions N] [--python PATH]
// orv_vcard_bench --write-cards CONTACTS FILE     (the generated cards only)
// orv_vcard_bench --write-hostile DIR              (cards that punish a reader
//                                                  doing more than linear work)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/gen/hostile_vcards.h"
#include "bench/gen/vcard_book.h"
#include "bench/harness.h"
#include "interchange/icalendar_writer.h"
#include "interchange/vcard_reader.h"
#include "interchange/vcard_writer.h"

namespace orv::bench {
namespace {

// Writes a card file for each size, measures four operations on it, runs the Python peer once on
// the smaller file, then prints the table and the targets from the collected rows. Each operation
// keeps its input and output in a Held of its own: prepare fills the input, run leaves its result
// there, and clean drops it. The two --write modes return from the option loop before any
// measuring. Sizes and speeds are in decimal megabytes.
constexpr double MB = 1e6;

struct Options {
    std::string data = "bench-data";
    int repetitions = 5;
    std::string python = "/usr/bin/python3";
    // The build has to define this macro as a string, the path of the peer's script.
    std::string peer_script = ORV_VOBJECT_PEER;
};

// The state one operation's three callbacks share. The results sit behind pointers so that freeing
// them falls to clean, not to run, while the input stays in place.
struct Held {
    std::string bytes;
    ContactBook book;
    std::unique_ptr<interchange::ReadResult> read;
    std::unique_ptr<interchange::WrittenText> written;
};

// Binds the callbacks to one Held. It is shared because std::function copies its callable: every
// copy of the Operation still works on the same state, which goes with the last of them.
Operation operation(std::string name, std::function<void(Held&)> prepare, std::function<std::uint64_t(Held&)> run,
                    std::function<void(Held&)> clean, std::uint64_t expected) {
    auto held = std::make_shared<Held>();
    return Operation{std::move(name), [held, prepare] { prepare(*held); }, [held, run] { return run(*held); },
                     [held, clean] { clean(*held); }, expected};
}

// Numbers the contacts from 1 in the order they were read. They can be moved out because the
// result is local; its warnings are not looked at here.
ContactBook book_from(const std::string& bytes) {
    interchange::ReadResult result = interchange::read_vcards(bytes);
    ContactBook book;
    UnsignedLong id = 0;
    for (Contact& contact : result.contacts) book[++id] = std::move(contact);
    return book;
}

// One table line. `bytes` is the size of the text read or written, from which the speeds are
// worked out.
struct Row {
    std::string name;
    std::size_t cards = 0;
    double bytes = 0;
    Measurement m;
};

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The peer's JSON line: a number after "name":.
double field(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name + "\":");
    // A missing name gives -1, which callers can tell from a real time or size. The 3 skips two
    // quotes and the colon: in "cards":10000 the number starts 5 + 3 = 8 characters after the
    // opening quote.
    return at == std::string::npos ? -1 : std::strtod(json.c_str() + at + name.size() + 3, nullptr);
}

// The hostile cards at the sizes they were found at, for orv import and the
// desktop program's Paste; a few kilobytes each in seeds/, for the fuzzer.
void write_hostile(const std::string& folder) {
    // Creates the folder itself as well as seeds, so the writes to both need no other step.
    std::filesystem::create_directories(folder + "/seeds");
    write_file(folder + "/base64_run_on_1.25MB.vcf", base64_run_on_card(1250 * 1000, 76));
    write_file(folder + "/base64_run_on_1MB.vcf", base64_run_on_card(1000 * 1000, 76));
    write_file(folder + "/type_values_269KB.vcf", many_type_values_card(40000));
    write_file(folder + "/type_values_7.9MB.vcf", many_type_values_card(1000 * 1000));
    write_file(folder + "/escaped_event_272KB.vcf", escaped_event_card(16000));
    write_file(folder + "/seeds/base64_run_on_short_lines.vcf", base64_run_on_card(60 * 1000, 1));
    write_file(folder + "/seeds/base64_run_on.vcf", base64_run_on_card(60 * 1000, 76));
    write_file(folder + "/seeds/many_type_values.vcf", many_type_values_card(8000));
    write_file(folder + "/seeds/escaped_event_many_moments.vcf", escaped_event_card(3500));
}

int run(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Testing for a following argument in each condition sends an option without its value to
        // the usage text: a final --data ends there with exit code 2.
        if (i + 1 < argc && arg == "--data") {
            options.data = argv[++i];
        } else if (i + 1 < argc && arg == "--repetitions") {
            options.repetitions = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--python") {
            options.python = argv[++i];
        } else if (i + 2 < argc && arg == "--write-cards") {
            // Only the generated cards, for the benchmarks of the orv commands.
            write_file(argv[i + 2], interchange::write_vcards(generate_vcard_book(std::stoul(argv[i + 1]))).text);
            return 0;
        } else if (i + 1 < argc && arg == "--write-hostile") {
            write_hostile(argv[i + 1]);
            return 0;
        } else {
            std::fprintf(stderr,
                         "usage: orv_vcard_bench [--data DIR] [--repetitions N] [--python PATH]\n"
                         "       orv_vcard_bench --write-cards CONTACTS FILE\n"
                         "       orv_vcard_bench --write-hostile DIR\n");
            return 2;
        }
    }
    std::filesystem::create_directories(options.data);
    // Keep these ascending: the peer gets the first file, and the targets are judged on the last
    // size.
    const std::vector<std::size_t> sizes = {10000, 100000};
    std::vector<Row> rows;
    std::vector<std::string> files;
    for (const std::size_t contacts : sizes) {
        const std::string file = options.data + "/cards-" + std::to_string(contacts) + ".vcf";
        files.push_back(file);
        // Nothing but the file is kept from this step; the code below reads the cards back from
        // disk.
        const Measurement made = measure(
            Operation{"generate", [] {},
                      [file, contacts] {
                          write_file(file, interchange::write_vcards(generate_vcard_book(contacts)).text);
                          return std::uint64_t{1};
                      },
                      [] {}, 1, 1},
            1, 3600);
        if (!made.ok) {
            std::fprintf(stderr, "orv_vcard_bench: generating %zu cards failed: %s\n", contacts, made.failure.c_str());
            return 1;
        }
        const std::string text = read_file(file);
        const double bytes = static_cast<double>(text.size());
        const std::uint64_t count = contacts;
        // Reading the file, and for the exports parsing it into a book, happens in prepare, so
        // that run holds only the work to be measured.
        const auto keep_bytes = [file](Held& h) { h.bytes = read_file(file); };
        const auto keep_book = [file](Held& h) { h.book = book_from(read_file(file)); };
        std::vector<Operation> ops;
        ops.push_back(operation(
            "orv import: bytes → contacts (read_vcards)", keep_bytes,
            [](Held& h) {
                h.read = std::make_unique<interchange::ReadResult>(interchange::read_vcards(h.bytes));
                // Any warning turns the count into 0, which differs from the expected number of
                // contacts even if every card arrived.
                return static_cast<std::uint64_t>(h.read->warnings.empty() ? h.read->contacts.size() : 0);
            },
            [](Held& h) { h.read.reset(); }, count));
        ops.push_back(operation(
            "orv export: book → vCard 4.0", keep_book,
            [](Held& h) {
                h.written = std::make_unique<interchange::WrittenText>(interchange::write_vcards(h.book));
                // The expected size is that of the file the book was read from, so this also
                // checks that reading and writing again gives a text of the same length, though
                // not that the bytes match.
                return static_cast<std::uint64_t>(h.written->text.size());
            },
            [](Held& h) { h.written.reset(); }, text.size()));
        ops.push_back(operation(
            "orv export: book → vCard 3.0", keep_book,
            [](Held& h) {
                h.written = std::make_unique<interchange::WrittenText>(
                    interchange::write_vcards(h.book, interchange::VcardVersion::v3_0));
                // This text is not as long as the 4.0 file, so the result is a flag instead: 1
                // when the writer gave no warnings.
                return std::uint64_t{h.written->warnings.empty()};
            },
            [](Held& h) { h.written.reset(); }, 1));
        ops.push_back(operation(
            "orv export: events → iCalendar", keep_book,
            [](Held& h) {
                DateTime now;
                // A fixed moment instead of the clock gives the writer the same input on every
                // run.
                now.set_date_time(2024, 1, 1, 0, 0, 0);
                h.written = std::make_unique<interchange::WrittenText>(interchange::write_calendar(h.book, now));
                // The length is returned because the row takes its size from the measured result.
                return static_cast<std::uint64_t>(h.written->text.size());
            },
            [](Held& h) { h.written.reset(); }, 0));
        for (Operation& op : ops) {
            std::fprintf(stderr, "%zu cards: %s ...\n", contacts, op.name.c_str());
            // The size of the 4.0 file is right for the import and the 4.0 export; the other two
            // are corrected below.
            Row row{op.name, contacts, bytes, measure(op, options.repetitions, 1800)};
            // The 3.0 and calendar texts have sizes of their own.
            if (row.m.ok && op.name.find("3.0") != std::string::npos)
                row.bytes = static_cast<double>(
                    interchange::write_vcards(book_from(text), interchange::VcardVersion::v3_0).text.size());
            // Operations are told apart by words in their names, here and under Targets, so
            // renaming one can change its size or drop its verdict.
            if (row.m.ok && op.name.find("iCalendar") != std::string::npos)
                row.bytes = static_cast<double>(row.m.result);
            rows.push_back(std::move(row));
        }
    }

    // The peer, once, on the 10,000-card file.
    std::string peer;
    const std::string command = options.python + " " + options.peer_script + " " + files.front();
    std::fprintf(stderr, "10000 cards: python3-vobject (once, this takes a while) ...\n");
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) peer += buffer;
        // A failing exit status discards even partial output. Every field then reads as -1 and the
        // table says the peer was not run, as when the pipe could not be opened.
        if (pclose(pipe) != 0) peer.clear();
    }

    std::printf("\n### vCard and iCalendar: orv beside python3-vobject\n\n");
    std::printf(
        "orv: median of %d runs, each in a fresh process ('first' is the first run there, 'warm' the runs after "
        "it). python3-vobject: one run on the 10,000-card file.\n\n",
        options.repetitions);
    std::printf("| operation | cards | text MB | first run ms | warm ms | warm MB/s | peak MB |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const Row& row : rows) {
        // A failed operation keeps its line, with the reason in the first run column, and skips
        // the divisions by its times.
        if (!row.m.ok) {
            std::printf("| %s | %zu | | %s | | | |\n", row.name.c_str(), row.cards, row.m.failure.c_str());
            continue;
        }
        // For example, 5,000,000 bytes in 0.04 s warm show as 5.0 MB, 40.0 ms and 125 MB/s.
        std::printf("| %s | %zu | %s | %s | %s | %s | %s |\n", row.name.c_str(), row.cards,
                    fixed(row.bytes / MB, 1).c_str(), fixed(row.m.first_seconds * 1e3, 1).c_str(),
                    fixed(row.m.warm_seconds * 1e3, 1).c_str(), fixed(row.bytes / MB / row.m.warm_seconds, 0).c_str(),
                    fixed(row.m.peak_bytes / MB, 1).c_str());
    }
    const double peer_read = field(peer, "read_seconds"), peer_write = field(peer, "write_seconds");
    const double peer_bytes = field(peer, "read_bytes"), peer_written = field(peer, "written_bytes");
    // Rules out both the -1 of a missing field and a zero that would be divided by.
    if (peer_read > 0) {
        // The peer runs once, so its time goes under first run and the warm time stays empty; its
        // speed still goes in the MB/s column.
        std::printf("| python3-vobject readComponents | %.0f | %s | %s | | %s | |\n", field(peer, "cards"),
                    fixed(peer_bytes / MB, 1).c_str(), fixed(peer_read * 1e3, 0).c_str(),
                    fixed(peer_bytes / MB / peer_read, 2).c_str());
        std::printf("| python3-vobject serialize | %.0f | %s | %s | | %s | |\n", field(peer, "cards"),
                    fixed(peer_written / MB, 1).c_str(), fixed(peer_write * 1e3, 0).c_str(),
                    fixed(peer_written / MB / peer_write, 2).c_str());
    } else {
        std::printf("| python3-vobject | | | not run (%s failed) | | | |\n", command.c_str());
    }

    std::printf("\n### Targets\n\n");
    for (const Row& row : rows) {
        if (row.cards != sizes.back() || !row.m.ok) continue;
        // Only the import and the 4.0 export have a target; rfind from position 0 tests how the
        // name begins.
        if (row.name.rfind("orv import", 0) != 0 && row.name.find("vCard 4.0") == std::string::npos) continue;
        const double speed = row.bytes / MB / row.m.warm_seconds;
        // The verdict uses the unrounded speed: 99.6 prints as 100 MB/s and is still MISSED.
        std::printf("- %s: %s %s MB/s warm, %s MB/s first run (target 100)\n", speed >= 100 ? "met" : "MISSED",
                    row.name.c_str(), fixed(speed, 0).c_str(), fixed(row.bytes / MB / row.m.first_seconds, 0).c_str());
        if (peer_read > 0) {
            const bool import = row.name.rfind("orv import", 0) == 0;
            // The peer handled a smaller file, so orv's time is first scaled to the peer's bytes.
            // If orv takes 0.5 s for 50 MB and the peer 10 s for 5 MB, orv's share is 0.05 s and
            // the ratio 200.
            const double ratio = import ? peer_read / (row.m.warm_seconds * peer_bytes / row.bytes)
                                        : peer_write / (row.m.warm_seconds * peer_written / row.bytes);
            std::printf("  (%s× the speed of python3-vobject per byte)\n", fixed(ratio, 0).c_str());
        }
    }
    return 0;
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
    try {
        // Exceptions, such as the one std::stoul throws when CONTACTS is not a number, end in exit
        // code 1; wrong usage gives 2.
        return orv::bench::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orv_vcard_bench: %s\n", e.what());
        return 1;
    }
}
