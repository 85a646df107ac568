// SPDX-License-Identifier: MIT
#pragma once
// Texts longer than one line of the file can hold (a note, a photo)
// are stored as a "vector" of strings, each short enough for its own line;
// loading joins them again. Any bytes split, whatever they hold.

#include <cstddef>
#include <string_view>
#include <vector>

#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

// Most bytes a piece takes in the file once ", &, < and > are written as
// 5-byte references. With its element's 52 bytes at most and 63 TABs of
// indentation the line stays below the writer's limit of 16192 bytes.
inline constexpr std::size_t piece_budget = 16000;

// The pieces storing writes: consecutive, non-empty, none cut inside a
// UTF-8 sequence unless the bytes are no UTF-8 there; none for an empty text.
std::vector<std::string_view> split_into_pieces(std::string_view text);

// One text in pieces, under `name`.
void serialize_in_pieces(IArchive& archive, Bytes& text, std::string_view name);
// A "vector" of texts, each in pieces (element names V0, V1, ...).
void serialize_in_pieces(IArchive& archive, std::vector<Bytes>& texts, std::string_view name);
// Bytes of any value (an image) as their base64 text in pieces; loading
// fails on a text that is not base64.
void serialize_base64_in_pieces(IArchive& archive, Bytes& bytes, std::string_view name);

}  // namespace orv
