// SPDX-License-Identifier: MIT
// A book kept as a vdir folder at 10,000 and 100,000 contacts: opening the
// folder through the document, and saving it after one contact changed
// (which writes that contact's card alone), beside opening the same book as
// one XML file; then the commands that write a new folder, `orv init-vdir`
// and `orv export --vdir`, beside `orv export` of the same book to one .vcf
// file, each a process of its own, their runs taking turns. Prints Markdown
// tables, how many files the save after one change wrote, and how many times
// the time of the one file a new folder takes.
//
// orv_vdir_bench [--data DIR] [--repetitions N] [--sizes 10000,100000] [--only TEXT]

#include <QString>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/document/app_doc.h"
#include "bench/gen/vcard_book.h"
#include "bench/harness.h"
#include "model/registrations.h"

using namespace orv::doc;

namespace orv::bench {
namespace {

struct Options {
    std::string data = "bench-data";
    int repetitions = 5;
    std::vector<std::size_t> sizes = {10000, 100000};
    std::string only;  // the operations whose name holds it
};

// Slower than this many times the one file, a new folder misses its target.
constexpr double new_folder_target = 4.0;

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

// Runs the orv binary with `arguments` (its output passed by, its messages
// shown) and waits for it; true when it succeeded.
bool run_orv(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{ORV_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ORV_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where a run of a command writes: a folder of its own, since a folder of
// 100,000 files made where as many were just removed is written more slowly
// (ext4 passes by the recently freed inodes one by one). They are removed
// once every run is done.
std::string folder_of_this_run(const std::string& base) { return base + "-" + std::to_string(getpid()); }

std::vector<std::string> folders_of_runs(const std::string& base) {
    std::vector<std::string> folders;
    const std::filesystem::path path(base);
    if (!std::filesystem::exists(path.parent_path())) return folders;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with(path.filename().string() + "-"))
            folders.push_back(entry.path().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::size_t card_files(const std::string& folder) {
    std::size_t cards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".vcf") ++cards;
    return cards;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

int run(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--data") {
            options.data = argv[++i];
        } else if (i + 1 < argc && arg == "--repetitions") {
            options.repetitions = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--only") {
            options.only = argv[++i];
        } else if (i + 1 < argc && arg == "--sizes") {
            options.sizes.clear();
            for (std::string list = argv[++i]; !list.empty();) {
                const std::size_t comma = list.find(',');
                options.sizes.push_back(std::stoul(list.substr(0, comma)));
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        } else {
            std::fprintf(stderr,
                         "usage: orv_vdir_bench [--data DIR] [--repetitions N] [--sizes 10000,100000] "
                         "[--only TEXT]\n");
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
    const auto wanted = [&](const std::string& name) { return name.find(options.only) != std::string::npos; };
    std::vector<Row> rows, new_rows;
    std::vector<std::string> written, ratios;
    // The new folders of the runs go once all are measured; those an earlier
    // benchmark left go now.
    std::vector<std::string> removed_at_end;
    for (const std::size_t contacts : options.sizes)
        for (const std::string& left : folders_of_runs(options.data + "/new-vdir-" + std::to_string(contacts)))
            std::filesystem::remove_all(left);
    for (const std::size_t contacts : options.sizes) {
        const std::string folder = options.data + "/vdir-" + std::to_string(contacts);
        const std::string xml = options.data + "/vdir-" + std::to_string(contacts) + ".xml";
        const QString qfolder = QString::fromStdString(folder), qxml = QString::fromStdString(xml);
        if (!std::filesystem::exists(folder + "/.orv-ids") || !std::filesystem::exists(xml)) {
            std::fprintf(stderr, "%zu contacts: writing the vdir (once; every card is flushed to the disk) ...\n",
                         contacts);
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            CAppDoc doc(report);
            doc.m_contacts = generate_vcard_book(contacts);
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
                return static_cast<std::uint64_t>(h.doc->DoOpen(qfolder) ? h.doc->m_contacts.size() : 0);
            },
            contacts));
        ops.push_back(operation(
            "save the vdir after one change (CAppDoc::DoSave)", open,
            [qfolder](Held& h) {
                // Another note on the same contact each run: one card to write.
                Contact& changed = h.doc->m_contacts.begin()->second;
                changed.m_note = "changed " + std::to_string(++h.round);
                h.doc->SetModifiedFlag();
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
            if (!wanted(op.name)) continue;
            std::fprintf(stderr, "%zu contacts: %s ...\n", contacts, op.name.c_str());
            rows.push_back({op.name, contacts, measure(op, options.repetitions, 1800)});
        }

        // What a save after one change writes.
        if (wanted("save the vdir after one change")) {
            CAppDoc doc(report);
            if (!doc.DoOpen(qfolder)) return 1;
            const auto before = stamps(folder);
            doc.m_contacts.begin()->second.m_note = "counted";
            doc.SetModifiedFlag();
            if (!doc.DoSave(qfolder)) return 1;
            const auto after = stamps(folder);
            std::size_t files = 0;
            for (const auto& [name, stamp] : after)
                if (!before.count(name) || before.at(name) != stamp) ++files;
            written.push_back(std::to_string(contacts) + " contacts: the save after one change wrote " +
                              std::to_string(files) + " of " + std::to_string(after.size()) + " files");
        }

        // A new folder written by the commands, beside the same book exported
        // to one file. The disk is flushed before each run, so that none pays
        // for what another wrote.
        const std::string vcf = options.data + "/new-" + std::to_string(contacts) + ".vcf";
        const std::string made = options.data + "/new-vdir-" + std::to_string(contacts);
        using Arguments = std::function<std::vector<std::string>(const std::string& folder)>;
        const auto command = [&made](std::string name, Arguments arguments) {
            return Operation{
                std::move(name),
                [] { sync(); },
                [&made, arguments] { return static_cast<std::uint64_t>(run_orv(arguments(folder_of_this_run(made)))); },
                [] {},
                1,
                1};
        };
        struct NewFolder {
            std::string command;  // for the verdict
            Operation operation;
        };
        std::vector<NewFolder> new_ops;
        new_ops.push_back({"", command("orv export BOOK OUT.vcf (one file)", [&](const std::string&) {
                               return std::vector<std::string>{"export", xml, vcf};
                           })});
        new_ops.push_back(
            {"orv init-vdir", command("orv init-vdir DIR BOOK (a new folder)", [&](const std::string& dir) {
                 return std::vector<std::string>{"init-vdir", dir, xml};
             })});
        new_ops.push_back(
            {"orv export --vdir", command("orv export --vdir BOOK DIR (a new folder)", [&](const std::string& dir) {
                 return std::vector<std::string>{"export", "--vdir", xml, dir};
             })});
        std::vector<Series> commands;
        std::vector<std::string> verdicts;
        for (NewFolder& op : new_ops)
            if (wanted(op.operation.name)) {
                commands.emplace_back(std::move(op.operation), 1800);
                verdicts.push_back(op.command);
            }
        if (commands.empty()) continue;
        std::fprintf(stderr, "%zu contacts: a new folder and one file, taking turns ...\n", contacts);
        for (int r = 0; r < options.repetitions; ++r)
            for (Series& series : commands) series.run_once();
        const std::size_t first_row = new_rows.size();
        for (const Series& series : commands) new_rows.push_back({series.operation().name, contacts, series.result()});
        const auto one_file = std::find(verdicts.begin(), verdicts.end(), "");
        for (std::size_t i = 0; one_file != verdicts.end() && i < verdicts.size(); ++i) {
            if (verdicts[i].empty()) continue;
            const Measurement& into_folder = new_rows[first_row + i].m;
            const Measurement& file = new_rows[first_row + std::size_t(one_file - verdicts.begin())].m;
            const std::string what = verdicts[i] + " of " + std::to_string(contacts) + " contacts into a new folder";
            if (!into_folder.ok || !file.ok) {
                ratios.push_back("MISSED: " + what + ": no figure (" +
                                 (into_folder.ok ? file.failure : into_folder.failure) + ")");
                continue;
            }
            const double times = into_folder.first_seconds / file.first_seconds;
            ratios.push_back(std::string(times <= new_folder_target ? "met" : "MISSED") + ": " + what + ": " +
                             fixed(times, 2) + " × orv export to one file (target ≤ " + fixed(new_folder_target, 1) +
                             " ×)");
        }
        // What the runs wrote, then the folders go.
        std::size_t whole = 0;
        const std::vector<std::string> folders = folders_of_runs(made);
        for (const std::string& run_folder : folders) {
            const std::size_t cards = card_files(run_folder);
            if (cards == contacts)
                ++whole;
            else
                written.push_back(std::to_string(contacts) + " contacts: " + run_folder + " holds " +
                                  std::to_string(cards) + " card files");
            removed_at_end.push_back(run_folder);
        }
        written.push_back(std::to_string(contacts) + " contacts: " + std::to_string(whole) + " of " +
                          std::to_string(folders.size()) + " new folders hold every card");
    }

    std::printf("\n### A book kept as a vdir folder\n\n");
    std::printf(
        "Median of %d runs, each in a fresh process ('first' is the first run there, 'warm' the runs after it; the "
        "cards are in the page cache either way).\n\n",
        options.repetitions);
    std::printf("| operation | contacts | first run ms | warm ms |\n|---|---:|---:|---:|\n");
    for (const Row& row : rows) {
        if (!row.m.ok) {
            std::printf("| %s | %zu | %s | |\n", row.name.c_str(), row.contacts, row.m.failure.c_str());
            continue;
        }
        std::printf("| %s | %zu | %s | %s |\n", row.name.c_str(), row.contacts,
                    fixed(row.m.first_seconds * 1e3, 1).c_str(), fixed(row.m.warm_seconds * 1e3, 1).c_str());
    }
    std::printf("\n");
    for (const std::string& line : written) std::printf("- %s\n", line.c_str());
    if (!new_rows.empty()) {
        std::printf("\n### A new vdir folder beside one .vcf file\n\n");
        std::printf(
            "Median of %d runs of the orv command, each a process of its own, the commands taking turns; each "
            "run begins once the disk is flushed, writes a folder of its own, and ends once the command has "
            "flushed what it wrote.\n\n",
            options.repetitions);
        std::printf("| command | contacts | ms |\n|---|---:|---:|\n");
        for (const Row& row : new_rows)
            std::printf("| %s | %zu | %s |\n", row.name.c_str(), row.contacts,
                        row.m.ok ? fixed(row.m.first_seconds * 1e3, 1).c_str() : row.m.failure.c_str());
        std::printf("\n");
        for (const std::string& line : ratios) std::printf("- %s\n", line.c_str());
    }
    std::fflush(stdout);
    for (const std::string& folder : removed_at_end) std::filesystem::remove_all(folder);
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
