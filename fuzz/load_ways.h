// SPDX-License-Identifier: MIT
#pragma once
// The targets that open books read each text in pieces as well, forced on
// small texts (four threads, pieces of any size), and demand what reading
// it on one thread gives: the same book, layout and message.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/book_file.h"
#include "model/contact_book.h"
#include "model/registrations.h"

namespace orv::fuzz {

struct LoadOutcome {
    ContactBook book;
    std::int32_t layout = 0;
    std::string error;
    LoadWay way;
};

inline LoadOutcome load_with(std::string_view bytes, const LoadPlan& plan) {
    register_model_classes();
    LoadOutcome outcome;
    try {
        outcome.layout = load_book(bytes, outcome.book, plan, &outcome.way);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    return outcome;
}

// How the pieces went.
inline LoadWay same_in_pieces(std::string_view bytes) {
    const LoadOutcome alone = load_with(bytes, LoadPlan{1});
    const LoadOutcome pieces = load_with(bytes, LoadPlan{4, 1});
    if (pieces.error != alone.error)
        fail("read in pieces: \"" + pieces.error + "\", on one thread: \"" + alone.error + "\"");
    if (pieces.layout != alone.layout) fail("read in pieces: another layout");
    if (!(pieces.book == alone.book)) fail("read in pieces: another book");
    return pieces.way;
}

}  // namespace orv::fuzz
