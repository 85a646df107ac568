// SPDX-License-Identifier: MIT
// Speed and memory of orv's save, load and parser beside the libraries a C++
// user would pick instead, on the same generated contact books, and the cost
// of hostile documents beside pugixml's. Prints Markdown tables.
//
// orv_bench [--sizes 1000,10000,100000] [--repetitions 5] [--data DIR]
//           [--only TEXT] [--no-hostile] [--hostile-only] [--limit SECONDS]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(ORV_BENCH_DOCUMENT)
#include "app/document/app_doc.h"
#endif
#include "bench/gen/book_generator.h"
#include "bench/gen/hostile_inputs.h"
#include "bench/harness.h"
#include "bench/peer_model.h"
#include "bench/peer_parsers.h"
#include "model/book_file.h"
#include "model/contact_book.h"
#include "model/registrations.h"
#include "serialization/error.h"
#include "serialization/output.h"
#include "serialization/xml_input.h"
#include "serialization/xml_parser.h"

using namespace orv::doc;

namespace orv::bench {
namespace {

// Writes generated contact books to disk, times orv's save, load and parser on them beside peer
// libraries, and prints Markdown tables and verdicts against fixed targets. For each size, run()
// makes and verifies the files and builds rows; a row holds the Series that runs its operation and
// the Measurement it ends with. Once the sizes are ready, run_interleaved fills the measurements,
// which print_rows and judge then read. The work happens in child processes, so results come back
// as files, measurements or the one number an operation returns. Rows are found by index or by the
// beginning of their name, so the order and names in book_rows matter. hostile_table follows the
// same scheme with documents built in memory.
constexpr double MB = 1e6;

// Defaults for a run without arguments; parse_options overwrites them. `books` and `hostile` start
// out true and are switched off by --hostile-only and --no-hostile, so giving both options leaves
// nothing to time.
struct Options {
    // The order counts: the growth check in run() takes the first entry as the small book and the
    // last as the large one, and judge() sees the last one alone.
    std::vector<std::size_t> sizes = {1000, 10000, 100000};
    int repetitions = 5;
    std::string data = "bench-data";
    bool books = true;
    bool hostile = true;
    int limit_seconds = 30;  // per run of a hostile document; a book's runs may take 30 minutes
    std::string only;        // run only the operations whose name holds this text
};

// The book's text as the document saves it.
Bytes save_text(const ContactBook& book) {
    // The bytes are copied out of the view, because the output that holds them ends with this
    // function.
    StringOutput output;
    save_book(book, output);
    return Bytes(output.view());
}

// On the calling thread alone, as every peer loads.
void load_into(std::string_view bytes, ContactBook& book) { load_book(bytes, book, LoadPlan{1}); }

// A generated book as a version-1 file holds it: without e-mail addresses.
// Every library saves and loads this same content.
ContactBook benchmark_book(std::size_t contacts) {
    // Called again wherever the expected content is needed, so generate_book has to give the same
    // book for the same number of contacts.
    ContactBook book = generate_book(contacts);
    // The entry is taken by reference, so that the addresses are cleared in the book itself and
    // not in a copy.
    for (auto& entry : book) entry.second.m_email.clear();
    return book;
}

// Files of one book size, made once per run in a child of their own.
struct Books {
    std::size_t contacts = 0;
    std::string orv, cereal, boost;  // paths
    std::size_t orv_bytes = 0, cereal_bytes = 0, boost_bytes = 0;
    // Not filled by make_books: run() sets it from measure_book once the files exist, and judge()
    // builds its memory bounds on it.
    double book_resident = 0;    // bytes the loaded book occupies (measure_book)
    std::uint64_t items = 0;     // items the parser delivers
    std::uint64_t elements = 0;  // start and empty-element tags
};

// A missing file counts as 0 bytes, where std::filesystem::file_size alone would throw. make_books
// asks for the sizes of the peers' files even in a build that leaves those libraries out and so
// writes no such file.
std::size_t file_size(const std::string& path) {
    return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
}

// Wraps work that is done once for its effect rather than for its time. It has no prepare or clean
// step, and the constant result 1 equals the expected 1, so the work reports trouble by throwing.
Operation job(std::string name, std::function<void()> work) {
    return Operation{std::move(name),
                     [] {},
                     [work] {
                         work();
                         return std::uint64_t{1};
                     },
                     [] {},
                     1,
                     1};
}

// For the steps that the later tables depend on: a failure here ends the whole program with status
// 1. A timed operation that fails is treated more mildly, as its text is shown in its own row and
// the others go on.
void require(const Measurement& m, const std::string& what) {
    if (!m.ok) {
        std::fprintf(stderr, "orv_bench: %s failed: %s\n", what.c_str(), m.failure.c_str());
        std::exit(1);
    }
}

// Works in a fixed order: name the files, write them, read them back, then count and measure them.
// The children are handed a copy of `books`, so what they find reaches this process through the
// files on disk or through a measurement's result.
Books make_books(const Options& options, std::size_t contacts) {
    Books books;
    books.contacts = contacts;
    // The number of contacts is part of the file name, so the books of several sizes lie side by
    // side in the data folder: 1000 contacts give book-1000.orv.xml beside its cereal and Boost
    // versions.
    const std::string stem = options.data + "/book-" + std::to_string(contacts);
    books.orv = stem + ".orv.xml";
    books.cereal = stem + ".cereal.xml";
    books.boost = stem + ".boost.xml";

    // The copy of `books` captured here holds the number of contacts and the three paths; the
    // sizes and counts are still 0 at this point. One repetition is enough, with a limit of 3600
    // seconds.
    require(measure(job("generate",
                        [books] {
                            ContactBook book = benchmark_book(books.contacts);
                            write_file(books.orv, save_text(book));
                            // The peers save a book converted from the very one orv saved, so that
                            // the files differ in format and not in content.
                            const peer::Book peer_book = peer::from_book(book);
                            std::string text;
#if defined(ORV_BENCH_CEREAL)
                            peer::cereal_save(peer_book, text);
                            write_file(books.cereal, text);
#endif
#if defined(ORV_BENCH_BOOST)
                            peer::boost_save(peer_book, text);
                            write_file(books.boost, text);
#endif
                        }),
                    1, 3600),
            "generating the books of " + std::to_string(contacts) + " contacts");

    // Every format must read back to the generated book before it is timed.
    require(measure(job("verify",
                        [books] {
                            // The expected book is generated a second time instead of being taken
                            // from the generating child, so this also fails if two generations of
                            // the same size differ.
                            const ContactBook expected = benchmark_book(books.contacts);
                            ContactBook book;
                            load_into(read_file(books.orv), book);
                            // A mismatch is thrown, since the wrapped job returns 1 no matter what
                            // the work found.
                            if (!(book == expected)) throw std::runtime_error("orv's load differs");
#if defined(ORV_BENCH_CEREAL)
                            peer::Book from_cereal;
                            peer::cereal_load(read_file(books.cereal), from_cereal);
                            if (!peer::same_content(from_cereal, expected))
                                throw std::runtime_error("cereal's load differs");
#endif
#if defined(ORV_BENCH_BOOST)
                            peer::Book from_boost;
                            peer::boost_load(read_file(books.boost), from_boost);
                            if (!peer::same_content(from_boost, expected))
                                throw std::runtime_error("Boost's load differs");
#endif
                        }),
                    1, 3600),
            "verifying the books of " + std::to_string(contacts) + " contacts");

    // Runs the parser over orv's file in a child and brings the number back as the measurement's
    // result. The outer lambda refers to `books`, while the inner one takes a copy to use in the
    // child.
    const auto count = [&books](bool elements_only) {
        Operation op{"count",
                     [] {},
                     [books, elements_only] {
                         // The text is read inside the run, not in the prepare step, which is
                         // harmless because this operation's time is never used.
                         const std::string bytes = read_file(books.orv);
                         XmlInput input(bytes);
                         XmlParser parser;
                         parser.reset(input);
                         std::uint64_t n = 0;
                         for (TokenKind kind; (kind = parser.parse_next(input)) != TokenKind::document_end;)
                             n += !elements_only || kind == TokenKind::start_tag || kind == TokenKind::empty_tag;
                         // The end of the document stops the loop and is not counted, just as in
                         // pull_every_item, whose result is later held against this number. The
                         // number is not known beforehand, so 0 is given as the expected result
                         // below.
                         return n;
                     },
                     [] {},
                     0,
                     1};
        const Measurement m = measure(op, 1, 3600);
        require(m, "counting items");
        return m.result;
    };
    // Two passes over the file: the first counts whatever parse_next delivers, the second start
    // and empty-element tags alone. The parser row is checked against the first number, the
    // libxml2 row against the second.
    books.items = count(false);
    books.elements = count(true);
    books.orv_bytes = file_size(books.orv);
    books.cereal_bytes = file_size(books.cereal);
    books.boost_bytes = file_size(books.boost);

    return books;
}

// One line of a table; `reference` is the line of ours it is compared with.
struct Row {
    std::string name;
    double bytes = 0;  // text the operation reads or writes, for MB/s
    Measurement m;
    // An index into the same vector of rows and not a pointer, because the vector may move its
    // rows while it grows. -1 marks a row that is itself ours.
    int reference = -1;
    std::shared_ptr<Series> series;  // null when the operation is not run
};

// Runs the repetitions of every row in turn, one child each, so that a slow
// spell of the machine falls on all operations alike; then takes the medians.
void run_interleaved(std::vector<std::vector<Row>*> tables, int repetitions) {
    // The repetition is the outermost loop. With two tables and five repetitions, every operation
    // of both tables runs once before any of them runs a second time.
    for (int r = 0; r < repetitions; ++r) {
        for (std::vector<Row>* rows : tables) {
            for (Row& row : *rows) {
                // Rows without a series keep the measurement they were made with, such as "not
                // run" or a size taken earlier.
                if (row.series == nullptr) continue;
                std::fprintf(stderr, "  run %d of %d: %s ...\n", r + 1, repetitions, row.name.c_str());
                row.series->run_once();
            }
        }
    }
    // Results are taken after the last repetition, so a row's measurement is a mere placeholder
    // until this point.
    for (std::vector<Row>* rows : tables)
        for (Row& row : *rows)
            if (row.series != nullptr) row.m = row.series->result();
}

// Formats a number with a set count of decimals, so fixed(2.346, 1) gives "2.3". The buffer bounds
// the text at 63 characters.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Prints one size's table from finished measurements. Eight columns are fixed by the heading, so a
// branch that prints a row has to fill or leave empty the same eight.
void print_rows(const std::vector<Row>& rows) {
    std::printf(
        "| operation | text MB | first run ms | warm ms | warm MB/s | peak MB | time × ours (warm / first) | peak × "
        "ours |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Row& row : rows) {
        // A row that failed or was left out by --only still gets its line: the reason stands in
        // the first time column and the five cells after it stay empty.
        if (!row.m.ok) {
            std::printf("| %s | %s | %s | | | | | |\n", row.name.c_str(), fixed(row.bytes / MB, 1).c_str(),
                        row.m.failure.c_str());
            continue;
        }
        std::string ratio = "ours", peak_ratio = "ours";
        if (row.reference >= 0 && rows[static_cast<std::size_t>(row.reference)].m.ok) {
            const Measurement& ours = rows[static_cast<std::size_t>(row.reference)].m;
            // Ratios are the row's value over ours, so more than 1 means that the peer is slower
            // or larger. A peer at 0.5 s warm beside our 0.1 s gives 5.00.
            ratio = fixed(row.m.warm_seconds / ours.warm_seconds, 2) + " / " +
                    fixed(row.m.first_seconds / ours.first_seconds, 2);
            peak_ratio = fixed(row.m.peak_bytes / ours.peak_bytes, 2);
        }
        // The rate uses the row's own text size: 50 MB in 0.05 s warm is 1000 MB/s. Peers with a
        // longer file for the same book therefore get a higher rate for the same time.
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", row.name.c_str(), fixed(row.bytes / MB, 1).c_str(),
                    fixed(row.m.first_seconds * 1e3, 1).c_str(), fixed(row.m.warm_seconds * 1e3, 1).c_str(),
                    fixed(row.bytes / MB / row.m.warm_seconds, 0).c_str(), fixed(row.m.peak_bytes / MB, 1).c_str(),
                    ratio.c_str(), peak_ratio.c_str());
    }
}

// Inputs an operation holds in its child between prepare, run and clean.
struct Held {
    // Results sit behind unique_ptr, so that a run can make a new object and clean can destroy it;
    // plain members are mostly inputs that outlast a single run.
    std::string bytes;
    ContactBook book;
    std::unique_ptr<ContactBook> loaded;
    std::unique_ptr<StringOutput> output;
    peer::Book peer_book;
    std::unique_ptr<peer::Book> peer_loaded;
    std::string text;
    std::unique_ptr<peer::Tree> tree;
#if defined(ORV_BENCH_DOCUMENT)
    std::unique_ptr<CAppDoc> document;
#endif
};

#if defined(ORV_BENCH_DOCUMENT)
// A failure shows up as a wrong result; the text goes to standard error.
void report_document_message(const QString& text) { std::fprintf(stderr, "document: %s\n", text.toUtf8().constData()); }
#endif

// Ties the three steps of an operation to one Held. It is shared through a shared_ptr because
// std::function needs closures that can be copied, and Held, with its unique_ptr members, cannot
// be. A copy of the Operation therefore works on the same Held as the original.
Operation operation(std::string name, std::function<void(Held&)> prepare, std::function<std::uint64_t(Held&)> run,
                    std::function<void(Held&)> clean, std::uint64_t expected) {
    auto held = std::make_shared<Held>();
    return Operation{std::move(name), [held, prepare] { prepare(*held); }, [held, run] { return run(*held); },
                     [held, clean] { clean(*held); }, expected};
}

// The timed load: the bytes read before, the book made anew.
std::uint64_t load_held_bytes(Held& h) {
    // Making the book belongs to the run, while its destruction is left to the clean step, so a
    // load is not charged with freeing the book before it.
    h.loaded = std::make_unique<ContactBook>();
    load_into(h.bytes, *h.loaded);
    return static_cast<std::uint64_t>(h.loaded->size());
}

// The book's own size: resident growth of a load over the bytes it reads,
// once the allocator has handed back what it freed. The child prepares and
// loads exactly as the timed load's children do, so that the book lies in
// memory as it lies there.
double measure_book(const Books& books) {
    // The number of contacts is the expected result, so a load that came out short does not pass
    // as the book's size.
    Operation op = operation(
        "book in memory", [books](Held& h) { h.bytes = read_file(books.orv); }, load_held_bytes,
        [](Held& h) { h.loaded.reset(); }, books.contacts);
    // One run will do, as the memory after a single load is wanted and not a warm time.
    op.runs = 1;
    const Measurement m = measure(op, 1, 3600);
    require(m, "measuring the book");
    // The input text is still held when memory is measured, so it is taken off: 60 MB settled with
    // 20 MB of input makes a book of 40 MB.
    return m.settled_bytes - m.input_bytes;
}

// Drives the parser without building anything from the items. A document it rejects leaves this
// function as an exception, which hostile_table turns into its "rejected" result.
std::uint64_t pull_every_item(std::string_view bytes) {
    XmlInput input(bytes);
    XmlParser parser;
    parser.reset(input);
    std::uint64_t items = 0;
    while (parser.parse_next(input) != TokenKind::document_end) ++items;
    return items;
}

// The operations on one book, not run yet.
std::vector<Row> book_rows(const Options& options, const Books& books) {
    // Builds the rows in display order: saving, loading, parsing. The first row of each group is
    // ours, and its index is kept as the reference of the rows that follow it.
    std::vector<Row> rows;
    const auto add = [&](Operation op, double bytes, int reference) {
        // The name is copied into the row before `op` is moved into its series below.
        Row row{op.name, bytes, Measurement{false, "not run", 0, 0, 0, 0}, reference, nullptr};
        // An empty `only` is found in every name, so without the option everything runs. An
        // operation filtered out still gets its row, which keeps the reference indices right.
        if (op.name.find(options.only) != std::string::npos) row.series = std::make_shared<Series>(std::move(op), 1800);
        rows.push_back(std::move(row));
        // The index of the row just added, to be passed as `reference` by later calls.
        return static_cast<int>(rows.size()) - 1;
    };
    const auto keep_bytes = [books](Held& h) { h.bytes = read_file(books.orv); };
    const auto keep_book = [books](Held& h) {
        // The text is local and is released when the prepare step returns, so that a save does not
        // start with its own file still in memory.
        const std::string bytes = read_file(books.orv);
        load_into(bytes, h.book);
    };
    const auto no_clean = [](Held&) {};
    const double orv_bytes = static_cast<double>(books.orv_bytes);
    const std::uint64_t contacts = books.contacts;

    // Saving.
    const int save = add(operation(
                             "orv save: book → text (XmlWriter on StringOutput)", keep_book,
                             [](Held& h) {
                                 // A new output for each run, so the growth of its buffer is part
                                 // of the save's time. The returned length must equal the size of
                                 // the file that was made from the same book.
                                 h.output = std::make_unique<StringOutput>();
                                 save_book(h.book, *h.output);
                                 return static_cast<std::uint64_t>(h.output->size());
                             },
                             [](Held& h) { h.output.reset(); }, books.orv_bytes),
                         orv_bytes, -1);
#if defined(ORV_BENCH_DOCUMENT)
    // Saved under another name, because books.orv is the input of the other operations and must
    // stay as it was verified.
    const std::string saved_copy = books.orv + ".saved";
    add(operation(
            "orv save: book → file (CAppDoc::OnSaveDocument)",
            [books](Held& h) {
                h.document = std::make_unique<CAppDoc>(report_document_message);
                if (!h.document->OnOpenDocument(QString::fromStdString(books.orv)))
                    throw std::runtime_error("open failed");
            },
            [saved_copy](Held& h) -> std::uint64_t {
                // 0 stands for a failed save; it cannot be taken for a good one, since the
                // expected result is the size of orv's file.
                if (!h.document->OnSaveDocument(QString::fromStdString(saved_copy))) return 0;
                return file_size(saved_copy);
            },
            no_clean, books.orv_bytes),
        orv_bytes, save);
#endif
#if defined(ORV_BENCH_CEREAL)
    add(operation(
            "cereal XML save: book → text",
            [keep_book](Held& h) {
                keep_book(h);
                h.peer_book = peer::from_book(h.book);
                // Our book is emptied once the peer's copy exists, so that the peer's save does
                // not run with both of them filled.
                h.book.clear();
            },
            [](Held& h) { return static_cast<std::uint64_t>(peer::cereal_save(h.peer_book, h.text)); },
            [](Held& h) { std::string().swap(h.text); }, books.cereal_bytes),
        static_cast<double>(books.cereal_bytes), save);
#endif
#if defined(ORV_BENCH_BOOST)
    add(operation(
            "Boost XML save: book → text",
            [keep_book](Held& h) {
                keep_book(h);
                h.peer_book = peer::from_book(h.book);
                h.book.clear();
            },
            [](Held& h) { return static_cast<std::uint64_t>(peer::boost_save(h.peer_book, h.text)); },
            [](Held& h) { std::string().swap(h.text); }, books.boost_bytes),
        static_cast<double>(books.boost_bytes), save);
#endif

    // Loading.
    const int load = add(operation(
                             "orv load: bytes → book (XmlReader, one thread)", keep_bytes, load_held_bytes,
                             [](Held& h) { h.loaded.reset(); }, contacts),
                         orv_bytes, -1);
    add(operation(
            "orv load in pieces: bytes → book (load_book on every processor)", keep_bytes,
            [](Held& h) {
                h.loaded = std::make_unique<ContactBook>();
                // Without a LoadPlan, in contrast to load_into, which asks for a single thread.
                // The row is compared with that one-thread load, so its ratio shows what the extra
                // processors bring.
                load_book(h.bytes, *h.loaded);
                return static_cast<std::uint64_t>(h.loaded->size());
            },
            [](Held& h) { h.loaded.reset(); }, contacts),
        orv_bytes, load);
#if defined(ORV_BENCH_DOCUMENT)
    add(operation(
            "orv open: file → book (CAppDoc::OnOpenDocument)",
            [](Held& h) { h.document = std::make_unique<CAppDoc>(report_document_message); },
            [books](Held& h) -> std::uint64_t {
                // A failed open returns 0 and so misses the expected number of contacts.
                if (!h.document->OnOpenDocument(QString::fromStdString(books.orv))) return 0;
                return h.document->m_contacts.size();
            },
            [](Held& h) { h.document->m_contacts.clear(); }, contacts),
        orv_bytes, load);
#endif
#if defined(ORV_BENCH_CEREAL)
    add(operation(
            "cereal XML load: bytes → book", [books](Held& h) { h.bytes = read_file(books.cereal); },
            [](Held& h) {
                h.peer_loaded = std::make_unique<peer::Book>();
                return static_cast<std::uint64_t>(peer::cereal_load(h.bytes, *h.peer_loaded));
            },
            [](Held& h) { h.peer_loaded.reset(); }, contacts),
        static_cast<double>(books.cereal_bytes), load);
#endif
#if defined(ORV_BENCH_BOOST)
    add(operation(
            "Boost XML load: bytes → book", [books](Held& h) { h.bytes = read_file(books.boost); },
            [](Held& h) {
                h.peer_loaded = std::make_unique<peer::Book>();
                return static_cast<std::uint64_t>(peer::boost_load(h.bytes, *h.peer_loaded));
            },
            [](Held& h) { h.peer_loaded.reset(); }, contacts),
        static_cast<double>(books.boost_bytes), load);
#endif

    // Parsing alone, all on orv's file.
    const int parse = add(operation(
                              "orv parser: every item (XmlParser)", keep_bytes,
                              [](Held& h) { return pull_every_item(h.bytes); }, no_clean, books.items),
                          orv_bytes, -1);
#if defined(ORV_BENCH_PUGIXML)
    add(operation(
            "pugixml load_buffer", keep_bytes,
            [](Held& h) {
                h.tree = peer::pugixml_load(h.bytes);
                // A tree has no count to compare, so the result is just 1 for a document that was
                // parsed and 0 for none.
                return std::uint64_t{h.tree != nullptr};
            },
            [](Held& h) { h.tree.reset(); }, 1),
        orv_bytes, parse);
    add(operation(
            "pugixml load_buffer_inplace", keep_bytes,
            [](Held& h) {
                h.tree = peer::pugixml_load_inplace(h.bytes.data(), h.bytes.size());
                return std::uint64_t{h.tree != nullptr};
            },
            // The parse wrote into the bytes: read them again for the next run.
            [books](Held& h) {
                h.tree.reset();
                const std::string fresh = read_file(books.orv);
                // assign copies into the string that is already there. The text has the same
                // length as before, so the existing buffer can be used again.
                h.bytes.assign(fresh);
            },
            1),
        orv_bytes, parse);
#endif
#if defined(ORV_BENCH_LIBXML2)
    // Expected to see as many elements as orv's own parser counted in the same file.
    add(operation(
            "libxml2 xmlReaderForMemory, every attribute", keep_bytes,
            [](Held& h) { return peer::libxml2_read(h.bytes); }, no_clean, books.elements),
        orv_bytes, parse);
#endif
#if defined(ORV_BENCH_EXPAT)
    add(operation(
            "expat, empty element handlers", keep_bytes, [](Held& h) { return peer::expat_parse(h.bytes); }, no_clean,
            books.orv_bytes),
        orv_bytes, parse);
#endif
    add(operation(
            "floor: read the file + one memchr pass", [](Held&) {},
            [books](Held& h) {
                h.bytes = read_file(books.orv);
                // Looks for a byte that XML 1.0 does not allow, so memchr has to go through the
                // whole text. Finding one would end the pass early, and the result 0 would then
                // miss the expected 1.
                return std::uint64_t{std::memchr(h.bytes.data(), '\x01', h.bytes.size()) == nullptr};
            },
            [](Held& h) { std::string().swap(h.bytes); }, 1),
        orv_bytes, parse);
    return rows;
}

// The targets, as ratios from this run.
struct Verdicts {
    std::vector<std::string> lines;
    void add(bool met, const std::string& text) { lines.push_back(std::string(met ? "met" : "MISSED") + ": " + text); }
};

// Returns the first successful row whose name begins with `prefix`, or null when there is none.
// "orv load:" needs its colon to stay apart from "orv load in pieces". The pointer leads into
// `rows` and is good as long as that vector is not changed.
const Row* find_row(const std::vector<Row>& rows, std::string_view prefix) {
    for (const Row& row : rows)
        if (row.m.ok && row.name.rfind(prefix, 0) == 0) return &row;
    return nullptr;
}

// Turns one size's rows into verdicts. A comparison whose rows are absent, failed or not run is
// left out, so a build without a library, or a run with --only, has fewer lines and not missed
// targets.
void judge(const std::vector<Row>& rows, const Books& books, Verdicts& verdicts) {
    const auto ratio = [&](std::string_view peer, std::string_view ours) -> std::optional<double> {
        const Row* p = find_row(rows, peer);
        const Row* o = find_row(rows, ours);
        if (p == nullptr || o == nullptr) return std::nullopt;
        // Peer over ours, on warm times: 0.6 s against 0.1 s gives 6, which meets a target of 5.
        return p->m.warm_seconds / o->m.warm_seconds;
    };
    const auto check = [&](std::string_view peer, std::string_view ours, double at_least, const std::string& what) {
        // The unrounded ratio is compared, so 4.996 is reported as missed against 5 although it is
        // printed as 5.00.
        if (const auto r = ratio(peer, ours))
            verdicts.add(*r >= at_least, what + ": " + fixed(*r, 2) + "× (target " + fixed(at_least, 1) + "×)");
    };
    check("cereal XML save", "orv save", 5, "save vs cereal");
    check("Boost XML save", "orv save", 5, "save vs Boost");
    check("cereal XML load", "orv load:", 5, "load vs cereal");
    check("Boost XML load", "orv load:", 7, "load vs Boost");
    check("pugixml load_buffer", "orv parser", 1, "parser vs pugixml load_buffer, warm");
    if (const Row* p = find_row(rows, "pugixml load_buffer")) {
        if (const Row* o = find_row(rows, "orv parser")) {
            // The same pair once more on first runs, which check() does not cover because it
            // compares warm times.
            const double r = p->m.first_seconds / o->m.first_seconds;
            verdicts.add(r >= 1, "parser vs pugixml load_buffer, first run: " + fixed(r, 2) + "× (target 1.0×)");
        }
    }
    check("libxml2", "orv parser", 5, "parser vs libxml2 reader");
    check("expat", "orv parser", 5, "parser vs expat");
    if (const Row* parser = find_row(rows, "orv parser")) {
        // Millions of bytes per second: 50 MB in 0.04 s is 1250 MB/s, above the target of 1000.
        const double rate = parser->bytes / MB / parser->m.warm_seconds;
        verdicts.add(rate >= 1000, "parser warm: " + fixed(rate, 0) + " MB/s (target 1000 MB/s)");
    }
    if (const Row* load = find_row(rows, "orv load:")) {
        // The file as the child holds it (whole pages), as the peak counts it.
        const double bound = load->m.input_bytes + books.book_resident;
        verdicts.add(load->m.peak_bytes <= bound, "load peak " + fixed(load->m.peak_bytes / MB, 1) +
                                                      " MB ≤ file + 1.0 × book = " + fixed(bound / MB, 1) + " MB");
    }
    if (const Row* pieces = find_row(rows, "orv load in pieces")) {
        // The load on several threads is allowed 0.3 of a book more than the load on one.
        const double bound = pieces->m.input_bytes + 1.3 * books.book_resident;
        verdicts.add(pieces->m.peak_bytes <= bound, "load in pieces peak " + fixed(pieces->m.peak_bytes / MB, 1) +
                                                        " MB ≤ file + 1.3 × book = " + fixed(bound / MB, 1) + " MB");
    }
    if (const Row* save = find_row(rows, "orv save")) {
        // With 50 MB of text and a book of 120 MB the save may peak at 178 MB. The last term is a
        // fixed allowance that does not grow with the book, so it weighs most on small sizes.
        const double bound = static_cast<double>(books.orv_bytes) + books.book_resident + 8 * MB;
        verdicts.add(save->m.peak_bytes <= bound, "save peak " + fixed(save->m.peak_bytes / MB, 1) +
                                                      " MB ≤ text + book + 8 MB = " + fixed(bound / MB, 1) + " MB");
    }
}

// Hostile documents: orv beside pugixml, expat and libxml2's reader.
struct HostileInput {
    const char* name;
    std::function<Bytes()> build;
    bool as_book;  // orv loads it as the document does; otherwise pulls every item
};

void hostile_table(const Options& options) {
    // A decimal million, in keeping with MB, so that 50 * M is printed as 50.0.
    constexpr std::size_t M = 1000 * 1000;
    // The entries hold functions and not texts: a document is built in the prepare step of the
    // operation that needs it, so the large ones are not all in memory together.
    const std::vector<HostileInput> inputs = {
        {"one tag with 200,000 attributes", [] { return many_attributes(200000, 50 * M); }, false},
        {"200,000 attribute names with one std::hash", [] { return tag_with_names(colliding_names(200000)); }, false},
        {"a tag of 200,000 attributes, then 400,000 of 17", [] { return big_tag_then_small_tags(200000, 400000); },
         false},
        {"nesting 1,000,000 deep", [] { return deep_nesting(M, 24, false); }, false},
        {"one attribute value of 50 MB", [] { return huge_value(50 * M); }, false},
        {"& and 50 MB without ;", [] { return unterminated_reference(50 * M); }, false},
        {"map count 4294967295 over 50 MB of contacts", [] { return map_with_count(27000, "4294967295"); }, true},
        {"1,000,000 events in one contact", [] { return many_events(M); }, true},
    };
    // Per document: its size, then orv, pugixml, expat and libxml2.
    std::vector<std::vector<Row>> tables;
    for (const HostileInput& input : inputs) {
        const auto keep = [build = input.build](Held& h) { h.bytes = build(); };
        const auto none = [](Held&) {};
        const bool as_book = input.as_book;
        std::vector<Row> rows;
        const auto add = [&](Operation op) {
            // The size is given as 0 because this table prints no MB/s. The name is copied before
            // the move, as the members of a braced list are evaluated from left to right.
            rows.push_back(Row{op.name, 0, Measurement{false, "", 0, 0, 0, 0}, -1,
                               std::make_shared<Series>(std::move(op), options.limit_seconds)});
        };
        Operation size_of = operation(
            std::string(input.name) + ": size", keep,
            [](Held& h) { return static_cast<std::uint64_t>(h.bytes.size()); }, none, 0);
        // The text's length is the same on each run, so it is built and measured once and takes no
        // turn in run_interleaved.
        size_of.runs = 1;
        // The size is known after one run.
        Series sizing(size_of, options.limit_seconds);
        sizing.run_once();
        // Without a series the row passes through run_interleaved unchanged, and its result, the
        // length in bytes, is read when the table is printed.
        rows.push_back(Row{"size", 0, sizing.result(), -1, nullptr});
        // 1: read without an error, 2: rejected with one.
        add(operation(
            std::string(input.name) + ": orv", keep,
            [as_book](Held& h) -> std::uint64_t {
                // A part of each run, warm ones included, so the registration must bear being
                // repeated in one process.
                register_model_classes();
                try {
                    if (as_book) {
                        h.loaded = std::make_unique<ContactBook>();
                        load_into(h.bytes, *h.loaded);
                    } else {
                        pull_every_item(h.bytes);
                    }
                    return 1;
                } catch (const Error&) {
                    return 2;
                }
            },
            [](Held& h) { h.loaded.reset(); }, 0));
#if defined(ORV_BENCH_PUGIXML)
        add(operation(
            std::string(input.name) + ": pugixml", keep,
            [](Held& h) -> std::uint64_t {
                h.tree = peer::pugixml_load(h.bytes);
                return h.tree != nullptr ? 1 : 2;
            },
            [](Held& h) { h.tree.reset(); }, 0));
#else
        // Keeps the place of a library that is not built in. The table picks its cells by
        // position, with 1 for orv, 2 for pugixml, 3 for expat and 4 for libxml2, so a missing row
        // would shift the ones after it.
        rows.push_back(Row{"pugixml", 0, Measurement{}, -1, nullptr});
#endif
#if defined(ORV_BENCH_EXPAT)
        add(operation(
            std::string(input.name) + ": expat", keep,
            [](Held& h) -> std::uint64_t { return peer::expat_parse(h.bytes) != 0 ? 1 : 2; }, none, 0));
#else
        rows.push_back(Row{"expat", 0, Measurement{}, -1, nullptr});
#endif
#if defined(ORV_BENCH_LIBXML2)
        add(operation(
            std::string(input.name) + ": libxml2", keep,
            [](Held& h) -> std::uint64_t { return peer::libxml2_read(h.bytes) != 0 ? 1 : 2; }, none, 0));
#else
        rows.push_back(Row{"libxml2", 0, Measurement{}, -1, nullptr});
#endif
        tables.push_back(std::move(rows));
    }
    std::vector<std::vector<Row>*> pointers;
    // The addresses are taken after the last document was added, because `tables` may move its
    // elements while it grows.
    for (auto& rows : tables) pointers.push_back(&rows);
    run_interleaved(pointers, options.repetitions);

    std::printf("\n### Hostile documents\n\n");
    std::printf(
        "Median warm time of %d runs (ms); 'error' marks a document the library rejected; ratio = orv ÷ pugixml.\n\n",
        options.repetitions);
    std::printf("| document | MB | orv | pugixml load_buffer | orv ÷ pugixml | expat | libxml2 reader |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    const auto cell = [](const Measurement& m) {
        // A failure with a text, such as an exceeded limit, shows that text; one without a text
        // becomes a dash.
        if (!m.ok) return m.failure.empty() ? std::string("—") : m.failure;
        // A rejected document still shows the time until the rejection, for example "12.3
        // (error)".
        return fixed(m.warm_seconds * 1e3, 1) + (m.result == 2 ? " (error)" : "");
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::vector<Row>& rows = tables[i];
        const Measurement& ours = rows[1].m;
        const Measurement& pugi = rows[2].m;
        std::string ratio = "—";
        // Here the ratio is ours over the peer's, the other way round from print_rows: below 1
        // means that orv is faster.
        if (ours.ok && pugi.ok) ratio = fixed(ours.warm_seconds / pugi.warm_seconds, 2);
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", inputs[i].name,
                    fixed(static_cast<double>(rows[0].m.result) / MB, 1).c_str(), cell(ours).c_str(),
                    cell(pugi).c_str(), ratio.c_str(), cell(rows[3].m).c_str(), cell(rows[4].m).c_str());
    }
    std::fflush(stdout);
}

// Wrong usage ends the program with status 2, apart from the 1 of a failed run. A number that
// std::stoi or std::stoul cannot read throws instead and is reported by main.
Options parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "orv_bench: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            // Moves the loop's own `i` forward, so that the value is not taken for an option in
            // the next round.
            return argv[++i];
        };
        if (arg == "--sizes") {
            options.sizes.clear();
            std::string list = value();
            for (std::size_t at = 0; at < list.size();) {
                const std::size_t comma = list.find(',', at);
                // For "1000,20" the first comma is at 4, which gives "1000" and goes on at 5. No
                // further comma is found there, so the rest, "20", is taken and the loop ends. A
                // comma at the very end adds nothing.
                options.sizes.push_back(std::stoul(list.substr(at, comma - at)));
                at = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else if (arg == "--repetitions") {
            options.repetitions = std::stoi(value());
        } else if (arg == "--data") {
            options.data = value();
        } else if (arg == "--limit") {
            options.limit_seconds = std::stoi(value());
        } else if (arg == "--only") {
            options.only = value();
        } else if (arg == "--no-hostile") {
            options.hostile = false;
        } else if (arg == "--hostile-only") {
            options.books = false;
        } else {
            std::fprintf(stderr,
                         "usage: orv_bench [--sizes N,N,...] [--repetitions N] [--data DIR] [--limit SECONDS] "
                         "[--only TEXT] [--no-hostile] [--hostile-only]\n");
            std::exit(2);
        }
    }
    return options;
}

int run(int argc, char** argv) {
    const Options options = parse_options(argc, argv);
    register_model_classes();
    // The folder has to exist before make_books writes into it; one that is already there is no
    // error.
    std::filesystem::create_directories(options.data);
    std::printf(
        "Median of %d runs, each in a fresh process, the runs of all operations and sizes taking turns; "
        "'first run' is the first run in that process, 'warm' the median of the runs after it.\n",
        options.repetitions);
    Verdicts verdicts;
    std::vector<std::pair<std::size_t, std::vector<Row>>> all;
    if (options.books) {
        std::vector<Books> made;
        for (const std::size_t contacts : options.sizes) {
            std::fprintf(stderr, "book of %zu contacts\n", contacts);
            // `made` and `all` grow together and are later read with the same index. The
            // operations keep their own copies of Books, so `made` may move its elements without
            // harm to them.
            made.push_back(make_books(options, contacts));
            made.back().book_resident = measure_book(made.back());
            all.emplace_back(contacts, book_rows(options, made.back()));
        }
        std::vector<std::vector<Row>*> tables;
        // Taken once `all` is complete, since adding another size could move the rows these
        // pointers lead to.
        for (auto& entry : all) tables.push_back(&entry.second);
        run_interleaved(tables, options.repetitions);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Books& books = made[i];
            std::printf("\n### %zu contacts: orv text %.1f MB, book in memory %.1f MB\n\n", books.contacts,
                        static_cast<double>(books.orv_bytes) / MB, books.book_resident / MB);
            print_rows(all[i].second);
            // Targets are judged on the last size alone; the other sizes get their tables without
            // verdicts.
            if (i + 1 == all.size()) judge(all[i].second, books, verdicts);
        }
        std::fflush(stdout);
        // Cost per byte across sizes, for first runs (fresh memory, as one
        // save or open in a running program) and for warm runs (where a
        // small book stays in the caches between runs).
        if (all.size() > 1) {
            for (const char* ours : {"orv save", "orv load:", "orv parser"}) {
                const Row* small = find_row(all.front().second, ours);
                const Row* large = find_row(all.back().second, ours);
                if (small == nullptr || large == nullptr) continue;
                for (const bool warm : {false, true}) {
                    const double a = small->bytes / (warm ? small->m.warm_seconds : small->m.first_seconds);
                    const double b = large->bytes / (warm ? large->m.warm_seconds : large->m.first_seconds);
                    // How far the faster rate lies above the slower one, whichever book it belongs
                    // to: 1200 and 1000 MB/s give 0.20, printed as 20 % apart and within the
                    // target.
                    const double spread = std::max(a, b) / std::min(a, b) - 1;
                    verdicts.add(spread <= 0.30, std::string(ours) + (warm ? " warm" : " first run") + " MB/s at " +
                                                     std::to_string(all.front().first) + " and " +
                                                     std::to_string(all.back().first) +
                                                     " contacts: " + fixed(a / MB, 0) + " and " + fixed(b / MB, 0) +
                                                     " (" + fixed(spread * 100, 0) + " % apart, target ≤ 30 %)");
                }
            }
        }
        std::printf("\n### Targets (%zu contacts)\n\n", options.sizes.back());
        for (const std::string& line : verdicts.lines) std::printf("- %s\n", line.c_str());
        // Puts the books' results out before the hostile documents start, whose runs can take
        // long.
        std::fflush(stdout);
    }
    if (options.hostile) hostile_table(options);
    // Missed targets and failed rows are reported in the output and do not change the exit status.
    return 0;
}

}  // namespace
}  // namespace orv::bench

// Exceptions that reach this point, such as a bad number in an option or a data folder that cannot
// be made, become one line on standard error and status 1.
int main(int argc, char** argv) {
    try {
        return orv::bench::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orv_bench: %s\n", e.what());
        return 1;
    }
}
