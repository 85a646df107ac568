// SPDX-License-Identifier: MIT
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orv::fuzz {

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    // abort() need not flush open streams, so the message is pushed out before it.
    std::fflush(stderr);
    std::abort();
}

// Accepts a message by a known beginning, by one exact text or by a known ending. What the parser
// quotes in between is not looked at, so a new message text in the library has to be added here
// too.
bool known_load_message(std::string_view message) {
    static constexpr std::string_view prefixes[] = {
        "unexpected end of file looking for tag ",
        "unexpected end of file looking for tag: ",
        "tag check fails... wanted: ",
        "Invalid value: Tag: ",
        "Lexical error in document at line ",
        "parse_element_end",
        "unmatched tag - close with matched open",
        "unmatched tag - close does not match previous open: ",
        "found non whitespace chars data outside the root element ",
        "found CDATA data outside the root element ",
        "Cannot find ",
        "This book uses file layout ",
    };
    // Compared whole: as a prefix it would let through any text after the colon.
    if (message == "parse_element: ") return true;
    for (const std::string_view prefix : prefixes)
        if (message.substr(0, prefix.size()) == prefix) return true;
    constexpr std::string_view repeated = " is already defined";
    // The size must be strictly greater, so the ending alone, with no name before it, is not
    // accepted.
    return message.size() > repeated.size() && message.substr(message.size() - repeated.size()) == repeated;
}

const std::string& scratch_folder() {
    // Never destroyed, so that the clean-up at exit can still read it.
    static const std::string* const folder = [] {
        // Memory-backed when the system has it: the targets write a file per input.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        // The process id keeps targets that run side by side from overwriting each other's files.
        const std::filesystem::path made = base / ("orv-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        auto* path = new std::string(made.string());
        // atexit takes a plain function, so the lambda captures nothing and reaches the folder
        // through the static pointer, which is set by the time it runs. The error_code form of
        // remove_all reports a failed removal without throwing out of the exit handler.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return path;
    }();
    return *folder;
}

void write_bytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // This one test also covers a file that could not be opened, as writing to a failed stream
    // leaves it failed.
    if (!out) fail("cannot write " + path);
}

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path);
    // Stream buffer iterators hand over each byte as it is, white space and NUL included.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace orv::fuzz
