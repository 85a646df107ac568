// SPDX-License-Identifier: MIT
// The document's open path over arbitrary bytes: the file is read, parsed,
// and loaded through the reader, the registry and the model. An open either
// succeeds without a message or fails with exactly one of the library's
// messages; nothing else escapes. Read in pieces, the bytes give the same.
// Bytes that begin like a vCard make a file of vCards, whatever the file's
// name: those are the vcf_book target's.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/document/app_doc.h"
#include "app/storage/book_store.h"
#include "app/storage/vcf_book.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/load_ways.h"

using namespace orv::doc;

namespace {
std::vector<QString> messages;
void collect(const QString& text) { messages.push_back(text); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = orv::fuzz::scratch_folder() + "/open.xml";
    orv::fuzz::write_bytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        const std::unique_ptr<orv::storage::BookStore> store = orv::storage::StoreFor(QString::fromStdString(path));
        const orv::storage::BookStore& made = *store;
        if (typeid(made) == typeid(orv::storage::VcfBook)) return 0;
    }
    messages.clear();
    CAppDoc document(collect);
    const bool opened = document.OnOpenDocument(QString::fromStdString(path));
    if (opened && !messages.empty())
        orv::fuzz::fail("an open that succeeded showed: " + messages.front().toStdString());
    if (!opened && messages.size() != 1)
        orv::fuzz::fail("a failed open showed " + std::to_string(messages.size()) + " messages");
    // A message quoting input that holds a NUL byte is cut short there (the
    // exception's text is a C string), so only messages of inputs without
    // one can be checked for their form.
    const bool has_nul =
        std::string_view(reinterpret_cast<const char*>(data), size).find('\0') != std::string_view::npos;
    if (!opened && !has_nul && !orv::fuzz::known_load_message(messages.front().toUtf8().toStdString()))
        orv::fuzz::fail("unknown message: " + messages.front().toStdString());
    orv::fuzz::same_in_pieces(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
