// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets share: the message texts the library may produce,
// files in a private temporary folder, and a way to stop loudly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::fuzz {

// Prints what went wrong and aborts, so that libFuzzer (or the replay)
// records the input.
[[noreturn]] void fail(const std::string& what);

// True when `message` has the form of one of the parser's, the reader's, the
// registry's or the book file's messages.
bool known_load_message(std::string_view message);

// A folder of this process's own, made on first use.
const std::string& scratch_folder();
void write_bytes(const std::string& path, std::string_view bytes);
std::string read_bytes(const std::string& path);

}  // namespace orv::fuzz
