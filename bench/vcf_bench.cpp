// SPDX-License-Identifier: MIT
// A book kept as one file of vCards at 10,000 and 100,000 contacts, as a
// phone or a webmail exports one (vCard 3.0): opening it through the
// document, and saving it after one contact changed (which writes the whole
// file, every other card with the bytes it had), beside opening the same
// book as one XML file. Prints a Markdown table, and how many bytes of the
// file the save after one change left as they were.
//
// orv_vcf_bench [--data DIR] [--repetitions N] [--sizes 10000,100000]

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/document/app_doc.h"
#include "bench/gen/vcard_book.h"
#include "bench/harness.h"
#include "interchange/vcard_writer.h"
#include "model/registrations.h"

using namespace orv::doc;

namespace orv::bench {
namespace {

struct Options {
    std::string data = "bench-data";
    int repetitions = 5;
    std::vector<std::size_t> sizes = {10000, 100000};
};

void report(const QString& text) { std::fprintf(stderr, "document: %s\n", text.toUtf8().constData()); }

struct Held {
    std::unique_ptr<CAppDoc> doc;
    int round = 0;
};

// `keep`: the document is the prepared input and stays between the runs;
// otherwise each run makes one and it goes after the run.
Operation operation(std::string name, std::function<void(Held&)> prepare, std::function<std::uint64_t(Held&)> run,
                    std::uint64_t expected, bool keep = false) {
    auto held = std::make_shared<Held>();
    return Operation{std::move(name), [held, prepare] { prepare(*held); }, [held, run] { return run(*held); },
                     [held, keep] {
                         if (!keep) held->doc.reset();
                     },
                     expected};
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// How many bytes the two texts share at their start and at their end.
std::size_t same_bytes(const std::string& a, const std::string& b) {
    std::size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front]) ++front;
    std::size_t back = 0;
    while (back < a.size() - front && back < b.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back])
        ++back;
    return front + back;
}

int run(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--data") {
            options.data = argv[++i];
        } else if (i + 1 < argc && arg == "--repetitions") {
            options.repetitions = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--sizes") {
            options.sizes.clear();
            for (std::string list = argv[++i]; !list.empty();) {
                const std::size_t comma = list.find(',');
                options.sizes.push_back(std::stoul(list.substr(0, comma)));
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        } else {
            std::fprintf(stderr, "usage: orv_vcf_bench [--data DIR] [--repetitions N] [--sizes 10000,100000]\n");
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
    std::vector<std::string> kept;
    for (const std::size_t contacts : options.sizes) {
        const std::string base = options.data + "/vcf-" + std::to_string(contacts);
        const std::string file = base + ".vcf", xml = base + ".xml";
        const QString qfile = QString::fromStdString(file), qxml = QString::fromStdString(xml);
        const ContactBook book = generate_vcard_book(contacts);
        const std::string cards = interchange::write_vcards(book, interchange::VcardVersion::v3_0).text;
        // Written anew each time: the save runs below change the file.
        std::filesystem::remove(options.data + "/.vcf-" + std::to_string(contacts) + ".vcf.orv-ids");
        write_file(file, cards);
        if (!std::filesystem::exists(xml)) {
            CAppDoc doc(report);
            doc.m_contacts = book;
            if (!doc.DoSave(qxml)) return 1;
        }
        const auto open = [qfile](Held& h) {
            h.doc = std::make_unique<CAppDoc>(report);
            h.doc->DoOpen(qfile);
        };
        std::vector<Operation> ops;
        ops.push_back(operation(
            "open the .vcf file (CAppDoc::DoOpen)", [](Held&) {},
            [qfile](Held& h) {
                h.doc = std::make_unique<CAppDoc>(report);
                return static_cast<std::uint64_t>(h.doc->DoOpen(qfile) ? h.doc->m_contacts.size() : 0);
            },
            contacts));
        ops.push_back(operation(
            "save the .vcf file after one change (CAppDoc::DoSave)", open,
            [qfile](Held& h) {
                // Another note on the same contact each run: one card written anew.
                Contact& changed = h.doc->m_contacts.begin()->second;
                changed.m_note = "changed " + std::to_string(++h.round);
                h.doc->SetModifiedFlag();
                return static_cast<std::uint64_t>(h.doc->DoSave(qfile));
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

        // What a save after one change leaves as it was.
        write_file(file, cards);
        CAppDoc doc(report);
        if (!doc.DoOpen(qfile)) return 1;
        doc.m_contacts.begin()->second.m_note = "counted";
        doc.SetModifiedFlag();
        if (!doc.DoSave(qfile)) return 1;
        const std::string after = read_file(file);
        kept.push_back(std::to_string(contacts) + " contacts: the save after one change kept " +
                       std::to_string(same_bytes(cards, after)) + " of " + std::to_string(cards.size()) +
                       " bytes as they were; the file now has " + std::to_string(after.size()));
    }

    std::printf("\n### A book kept as one file of vCards\n\n");
    std::printf(
        "Median of %d runs, each in a fresh process ('first' is the first run there, 'warm' the runs after it; the "
        "file is in the page cache either way). A save writes the whole file and flushes it once.\n\n",
        options.repetitions);
    std::printf("| operation | contacts | first run ms | warm ms | peak MB |\n|---|---:|---:|---:|---:|\n");
    for (const Row& row : rows) {
        if (!row.m.ok) {
            std::printf("| %s | %zu | %s | | |\n", row.name.c_str(), row.contacts, row.m.failure.c_str());
            continue;
        }
        std::printf("| %s | %zu | %s | %s | %s |\n", row.name.c_str(), row.contacts,
                    fixed(row.m.first_seconds * 1e3, 1).c_str(), fixed(row.m.warm_seconds * 1e3, 1).c_str(),
                    fixed(row.m.peak_bytes / 1e6, 0).c_str());
    }
    std::printf("\n");
    for (const std::string& line : kept) std::printf("- %s\n", line.c_str());
    return 0;
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
    try {
        return orv::bench::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orv_vcf_bench: %s\n", e.what());
        return 1;
    }
}
