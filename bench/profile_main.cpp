// SPDX-License-Identifier: MIT
// One of the benchmark's operations in a plain process, for profilers
// (callgrind, perf): no fork, no peers, no timing of its own.
//
// orv_profile load|parse|save FILE [REPETITIONS]
// orv_profile generate CONTACTS PHOTO_EVERY FILE
//   writes the benchmark's generated book (with a photo on every
//   PHOTO_EVERY-th contact; 0 for none) as the program saves it
//   load   bytes → book through XmlReader, as the document opens a file
//   parse  every item through XmlParser::parse_next
//   save   the loaded book → text through XmlWriter
// Prints what the last repetition gave (contacts, items or bytes), and on
// standard error the fastest and the median time of one repetition (with
// ORV_PROFILE_EACH set in the environment, every repetition's time first).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "bench/gen/book_generator.h"
#include "bench/harness.h"
#include "model/book_file.h"
#include "model/contact_book.h"
#include "model/registrations.h"
#include "serialization/output.h"
#include "serialization/xml_input.h"
#include "serialization/xml_parser.h"
#include "serialization/xml_reader.h"
#include "serialization/xml_writer.h"

namespace {

std::size_t load(std::string_view bytes, orv::ContactBook& book) {
    orv::XmlInput input(bytes);
    orv::XmlReader reader(input, "root", 1);
    serialize(reader, book, "contacts");
    return book.size();
}

std::size_t parse(std::string_view bytes) {
    orv::XmlInput input(bytes);
    orv::XmlParser parser;
    parser.reset(input);
    std::size_t items = 0;
    while (parser.parse_next(input) != orv::TokenKind::document_end) ++items;
    return items;
}

std::size_t save(orv::ContactBook& book) {
    orv::StringOutput output;
    {
        orv::XmlWriter writer(output, "root", 1, 64);
        serialize(writer, book, "contacts");
        writer.finish();
    }
    return output.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: orv_profile load|parse|save FILE [REPETITIONS]\n");
        return 2;
    }
    const std::string_view what = argv[1];
    if (what == "generate") {
        if (argc != 5) {
            std::fprintf(stderr, "usage: orv_profile generate CONTACTS PHOTO_EVERY FILE\n");
            return 2;
        }
        orv::register_model_classes();
        const orv::ContactBook book =
            orv::bench::generate_book(std::strtoul(argv[2], nullptr, 10), 1, std::strtoul(argv[3], nullptr, 10));
        orv::StringOutput output;
        orv::save_book(book, output);
        std::FILE* file = std::fopen(argv[4], "wb");
        const bool written = file != nullptr && std::fwrite(output.text(), 1, output.size(), file) == output.size();
        if (file == nullptr || std::fclose(file) != 0 || !written) {
            std::fprintf(stderr, "orv_profile: cannot write %s\n", argv[4]);
            return 1;
        }
        std::printf("%zu\n", output.size());
        return 0;
    }
    const int repetitions = argc > 3 ? std::atoi(argv[3]) : 1;
    try {
        orv::register_model_classes();
        const std::string bytes = orv::bench::read_file(argv[2]);
        std::size_t result = 0;
        orv::ContactBook book;
        if (what == "save") load(bytes, book);
        std::vector<double> seconds;
        for (int i = 0; i < repetitions; ++i) {
            orv::ContactBook loaded;  // freed before the next repetition, as in a warm run of the benchmark
            const auto start = std::chrono::steady_clock::now();
            if (what == "load") {
                result = load(bytes, loaded);
            } else if (what == "parse") {
                result = parse(bytes);
            } else if (what == "save") {
                result = save(book);
            } else {
                std::fprintf(stderr, "orv_profile: unknown operation %s\n", argv[1]);
                return 2;
            }
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::printf("%zu\n", result);
        if (std::getenv("ORV_PROFILE_EACH") != nullptr)
            for (const double each : seconds) std::fprintf(stderr, "%.1f ", each * 1e3);
        std::sort(seconds.begin(), seconds.end());
        if (!seconds.empty())
            std::fprintf(stderr, "%s: fastest %.1f ms, median %.1f ms of %zu\n", argv[1], seconds.front() * 1e3,
                         seconds[seconds.size() / 2] * 1e3, seconds.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orv_profile: %s\n", e.what());
        return 1;
    }
    return 0;
}
