// SPDX-License-Identifier: MIT
#pragma once
// The text a parser reads: a complete document held in memory by the caller,
// who keeps the bytes alive and unchanged while parser and reader use them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

struct XmlInput {
    const char* begin = nullptr;
    const char* end = nullptr;
    std::uint32_t size = 0;
    const char* cursor = nullptr;  // moved forward by the parser only

    XmlInput() = default;
    // Throws when the bytes are more than a 32-bit size can count.
    explicit XmlInput(std::string_view bytes);
    // A temporary string would be gone before the parser reads it.
    explicit XmlInput(std::string&&) = delete;
    explicit XmlInput(const std::string&&) = delete;
};

enum class TokenKind {
    start_tag,
    end_tag,
    empty_tag,
    processing_instruction,
    character_data,
    cdata_section,
    declaration,
    comment,
    lexical_error,
    document_start,
    document_end,
};

}  // namespace orv
