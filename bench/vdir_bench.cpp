// A book kept as a vdir folder at 10,000 and 100,000 contacts: opening the
// folder through the document, and saving it after one contact changed
// (which writes that contact's card alone), beside opening the same book as
// one XML file. Prints a Markdown table, and how many files the save after
// one change wrote.
//
// orv_vdir_bench [--data DIR] [--repetitions N] [--sizes 10000,100000]

#include <QString>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/app_doc.h"
#include "bench/gen/vcard_book.h"
#include "bench/harness.h"
#include "model/registrations.h"

using namespace orv::doc;

namespace orv::bench {
namespace {

// Times a document class on a folder of cards that is kept in the data directory and reused by
// later runs. For each size, run() creates the folder and an XML file of the same book if needed,
// measures two opens and a save, then does one more save itself and compares the folder's file
// stamps from before and after. Model classes are registered before the first document is made.
// Table rows and file counts are gathered first and printed together at the end.
struct Options {
    std::string data = "bench-data";
    int repetitions = 5;
    std::vector<std::size_t> sizes = {10000, 100000};
};

// Handed to each CAppDoc as its way to give messages; stderr keeps them out of the Markdown table.
void report(const QString& text) { std::fprintf(stderr, "document: %s\n", text.toUtf8().constData()); }

struct Held {
    std::unique_ptr<CAppDoc> doc;
    // Counts the saves made on one Held, so that successive notes differ: changed 1, changed 2 and
    // so on.
    int round = 0;
};

// `keep`: the document is the prepared input and stays between the runs;
// otherwise each run makes one and it goes after the run.
Operation operation(std::string name, std::function<void(Held&)> prepare, std::function<std::uint64_t(Held&)> run,
                    std::uint64_t expected, bool keep = false) {
    auto held = std::make_shared<Held>();
    return Operation{std::move(name), [held, prepare] { prepare(*held); }, [held, run] { return run(*held); },
                     [held, keep] {
                         // Destroying the document here keeps that work out of the run step. The
                         // save operation passes keep, because its next run goes on using h.doc
                         // and would otherwise find a null pointer.
                         if (!keep) held->doc.reset();
                     },
                     expected};
}

// Inode and modification time of every file of the folder.
std::map<std::string, std::pair<ino_t, long long>> stamps(const std::string& folder) {
    std::map<std::string, std::pair<ino_t, long long>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat info {};
        // The inode tells of a file replaced under the same name, the time of one rewritten in
        // place. Seconds and nanoseconds are joined into one number, 2 s and 5 ns making
        // 2000000005. An entry that stat cannot read is left out.
        if (stat(entry.path().c_str(), &info) == 0)
            files[entry.path().filename().string()] = {info.st_ino,
                                                       info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return files;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Returns 2 for wrong arguments and 1 when a document cannot be saved or opened outside the
// measurements. A failed measurement only marks its row.
int run(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--data") {
            options.data = argv[++i];
        } else if (i + 1 < argc && arg == "--repetitions") {
            options.repetitions = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--sizes") {
            // A given list replaces the default sizes.
            options.sizes.clear();
            for (std::string list = argv[++i]; !list.empty();) {
                const std::size_t comma = list.find(',');
                options.sizes.push_back(std::stoul(list.substr(0, comma)));
                // For 10000,100000 the first pass takes the five characters before the comma and
                // keeps 100000. The second finds no comma, takes the whole rest and empties the
                // list, which ends the loop.
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        } else {
            std::fprintf(stderr, "usage: orv_vdir_bench [--data DIR] [--repetitions N] [--sizes 10000,100000]\n");
            return 2;
        }
    }
    register_model_classes();
    std::filesystem::create_directories(options.data);

    struct Row {
        std::string name;
        std::size_t contacts;
        Measurement m;
    };
    std::vector<Row> rows;
    std::vector<std::string> written;
    for (const std::size_t contacts : options.sizes) {
        const std::string folder = options.data + "/vdir-" + std::to_string(contacts);
        const std::string xml = options.data + "/vdir-" + std::to_string(contacts) + ".xml";
        const QString qfolder = QString::fromStdString(folder), qxml = QString::fromStdString(xml);
        // A folder holding .orv-ids counts as ready and is not written again. The XML file is not
        // looked for on its own, so to get a fresh pair delete the folder, not just the XML.
        if (!std::filesystem::exists(folder + "/.orv-ids")) {
            std::fprintf(stderr, "%zu contacts: writing the vdir (once; every card is flushed to the disk) ...\n",
                         contacts);
            // Clears what an unfinished earlier attempt may have left, so that no stray cards mix
            // with the new ones; a folder that does not exist is no error.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            CAppDoc doc(report);
            doc.m_contacts = generate_vcard_book(contacts);
            // The XML goes first. If it fails, the folder is not written and stays empty, so the
            // next start tries both again.
            if (!doc.DoSave(qxml) || !doc.DoSave(qfolder)) return 1;
        }
        const auto open = [qfolder](Held& h) {
            h.doc = std::make_unique<CAppDoc>(report);
            h.doc->DoOpen(qfolder);
        };
        std::vector<Operation> ops;
        ops.push_back(operation(
            "open the vdir (CAppDoc::DoOpen of the folder)", [](Held&) {},
            [qfolder](Held& h) {
                h.doc = std::make_unique<CAppDoc>(report);
                // A failed open gives 0 and a partial one a smaller count; neither equals the
                // expected number of contacts.
                return static_cast<std::uint64_t>(h.doc->DoOpen(qfolder) ? h.doc->m_contacts.size() : 0);
            },
            contacts));
        ops.push_back(operation(
            "save the vdir after one change (CAppDoc::DoSave)", open,
            [qfolder](Held& h) {
                // Another note on the same contact each run: one card to write.
                Contact& changed = h.doc->m_contacts.begin()->second;
                changed.m_note = "changed " + std::to_string(++h.round);
                // The note was assigned straight to the contact, so the document is told of the
                // change separately.
                h.doc->SetModifiedFlag();
                // DoSave's true becomes the expected 1.
                return static_cast<std::uint64_t>(h.doc->DoSave(qfolder));
            },
            1, true));
        ops.push_back(operation(
            "for comparison: open the same book as one XML file", [](Held&) {},
            [qxml](Held& h) {
                h.doc = std::make_unique<CAppDoc>(report);
                return static_cast<std::uint64_t>(h.doc->DoOpen(qxml) ? h.doc->m_contacts.size() : 0);
            },
            contacts));
        for (Operation& op : ops) {
            std::fprintf(stderr, "%zu contacts: %s ...\n", contacts, op.name.c_str());
            rows.push_back({op.name, contacts, measure(op, options.repetitions, 1800)});
        }

        // What a save after one change writes.
        CAppDoc doc(report);
        if (!doc.DoOpen(qfolder)) return 1;
        // Taken after the open and right before the change, so only what happens from here on is
        // counted.
        const auto before = stamps(folder);
        // Differs from the numbered notes of the timed saves, so the contact has new text to
        // write.
        doc.m_contacts.begin()->second.m_note = "counted";
        doc.SetModifiedFlag();
        if (!doc.DoSave(qfolder)) return 1;
        const auto after = stamps(folder);
        std::size_t files = 0;
        // Counts files that are new or have another stamp; a file that vanished is not counted.
        // With a and b before, and a unchanged, b rewritten and c new after, the line says 2 of 3
        // files. count() comes first because at() throws on an unknown name.
        for (const auto& [name, stamp] : after)
            if (!before.count(name) || before.at(name) != stamp) ++files;
        written.push_back(std::to_string(contacts) + " contacts: the save after one change wrote " +
                          std::to_string(files) + " of " + std::to_string(after.size()) + " files");
    }

    std::printf("\n### A book kept as a vdir folder\n\n");
    std::printf(
        "Median of %d runs, each in a fresh process ('first' is the first run there, 'warm' the runs after it; the "
        "cards are in the page cache either way).\n\n",
        options.repetitions);
    std::printf("| operation | contacts | first run ms | warm ms |\n|---|---:|---:|---:|\n");
    for (const Row& row : rows) {
        // The reason for a failure takes the place of the first run time.
        if (!row.m.ok) {
            std::printf("| %s | %zu | %s | |\n", row.name.c_str(), row.contacts, row.m.failure.c_str());
            continue;
        }
        std::printf("| %s | %zu | %s | %s |\n", row.name.c_str(), row.contacts,
                    fixed(row.m.first_seconds * 1e3, 1).c_str(), fixed(row.m.warm_seconds * 1e3, 1).c_str());
    }
    std::printf("\n");
    for (const std::string& line : written) std::printf("- %s\n", line.c_str());
    return 0;
}

}  // namespace
}  // namespace orv::bench

// A size that is no number or a filesystem error arrives here as an exception and ends with exit
// code 1.
int main(int argc, char** argv) {
    try {
        return orv::bench::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orv_vdir_bench: %s\n", e.what());
        return 1;
    }
}
