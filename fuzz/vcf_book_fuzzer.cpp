// SPDX-License-Identifier: MIT
// A file of vCards opened as a book and saved again without a change:
// whatever its bytes, the open succeeds, naming only the cards it cannot
// read, and the save writes the file back byte for byte (a file whose
// UTF-16 is not whole characters is refused, and stays as it was).

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/document/app_doc.h"
#include "app/storage/book_store.h"
#include "app/storage/vcf_book.h"
#include "fuzz/fuzz_support.h"

using namespace orv::doc;

namespace {
std::vector<QString> messages;
void collect(const QString& text) { messages.push_back(text); }

std::string first_message() { return messages.empty() ? std::string("no message") : messages.front().toStdString(); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = orv::fuzz::scratch_folder();
    const std::string path = folder + "/book.vcf";
    // Each input starts without the ids of the one before.
    std::remove((folder + "/.book.vcf.orv-ids").c_str());
    orv::fuzz::write_bytes(path, bytes);
    const QString qpath = QString::fromStdString(path);
    {
        // What begins like XML is an XML book (the open target's).
        const std::unique_ptr<orv::storage::BookStore> store = orv::storage::StoreFor(qpath);
        const orv::storage::BookStore& made = *store;
        if (typeid(made) != typeid(orv::storage::VcfBook)) return 0;
    }
    messages.clear();
    CAppDoc document(collect);
    if (!document.OnOpenDocument(qpath)) orv::fuzz::fail("the open failed: " + first_message());
    // One message, a line for each thing to say.
    bool not_whole = false;
    for (const QString& message : messages)
        for (const QString& line : message.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("Cannot read a card of "))) continue;
            if (line.contains(QStringLiteral(" holds UTF-16 that is not whole characters"))) {
                not_whole = true;
                continue;
            }
            orv::fuzz::fail("the open showed: " + line.toStdString());
        }
    messages.clear();
    document.SetModifiedFlag();
    const bool saved = document.OnSaveDocument(qpath);
    if (not_whole) {
        if (saved) orv::fuzz::fail("UTF-16 that is not whole characters was saved");
    } else if (!saved) {
        orv::fuzz::fail("the save failed: " + first_message());
    }
    if (orv::fuzz::read_bytes(path) != bytes) orv::fuzz::fail("the file saved without a change is another one");
    return 0;
}
