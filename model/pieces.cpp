// SPDX-License-Identifier: MIT
#include "model/pieces.h"

#include "encoding/base64.h"
#include "encoding/utf8.h"
#include "serialization/adapters.h"
#include "serialization/error.h"

namespace orv {

namespace {

// Bytes a byte can take once its piece is escaped.
std::size_t written_size(char c) { return c == '"' || c == '&' || c == '<' || c == '>' ? 5 : 1; }

}  // namespace

std::vector<std::string_view> split_into_pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        // Counting every special byte as escaped bounds the written size
        // whether the piece turns out to need escaping or not.
        std::size_t end = start, written = 0;
        while (end < text.size() && written + written_size(text[end]) <= piece_budget)
            written += written_size(text[end++]);
        // Not inside a UTF-8 sequence; bytes that are no UTF-8 are cut where
        // they fall. A cut backs off three bytes at most, never to the
        // piece's start.
        static_assert(piece_budget / 5 > 3);
        end = start + encoding::utf8_cut(text.substr(start), end - start);
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

void serialize_in_pieces(IArchive& archive, Bytes& text, std::string_view name) {
    if (archive.is_storing()) {
        const std::vector<std::string_view> pieces = split_into_pieces(text);
        archive.begin_container("vector", name, detail::element_count(pieces.size()));
        Bytes piece;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            piece.assign(pieces[i]);
            archive.write_string(container_element_name('V', i), piece);
        }
        archive.end_container("vector");
        return;
    }
    text.clear();
    UnsignedInt count = 0;
    archive.read_unsigned_int("vector", "count", count);
    Bytes piece;
    for (UnsignedInt i = 0; i < count; ++i) {
        archive.read_string("string", "value", piece);
        text += piece;
    }
}

void serialize_in_pieces(IArchive& archive, std::vector<Bytes>& texts, std::string_view name) {
    if (archive.is_storing()) {
        archive.begin_container("vector", name, detail::element_count(texts.size()));
        for (std::size_t i = 0; i < texts.size(); ++i)
            serialize_in_pieces(archive, texts[i], container_element_name('V', i));
        archive.end_container("vector");
        return;
    }
    texts.clear();
    UnsignedInt count = 0;
    archive.read_unsigned_int("vector", "count", count);
    for (UnsignedInt i = 0; i < count; ++i) {
        Bytes text;
        serialize_in_pieces(archive, text, name);
        texts.push_back(std::move(text));
    }
}

void serialize_base64_in_pieces(IArchive& archive, Bytes& bytes, std::string_view name) {
    Bytes text;
    if (archive.is_storing()) {
        encoding::append_base64(bytes, text);
        serialize_in_pieces(archive, text, name);
        return;
    }
    serialize_in_pieces(archive, text, name);
    bytes.clear();
    if (!encoding::append_base64_decoded(text, bytes)) throw_error(Bytes(name) + " holds text that is not base64");
}

}  // namespace orv
