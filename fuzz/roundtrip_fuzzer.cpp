// SPDX-License-Identifier: MIT
// Open, save, open, save through the document: whatever the first open
// kept (all of a good file, or the contacts before a failure) must save,
// open again unchanged (also read in pieces) and save to the same text.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/document/app_doc.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/load_ways.h"

using namespace orv::doc;

namespace {
std::vector<QString> messages;
void collect(const QString& text) { messages.push_back(text); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = orv::fuzz::scratch_folder();
    const std::string input = folder + "/input.xml", first = folder + "/first.xml", second = folder + "/second.xml";
    orv::fuzz::write_bytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
    messages.clear();

    CAppDoc original(collect);
    original.OnOpenDocument(QString::fromStdString(input));
    messages.clear();
    // A value too long for one line is refused, naming the contact and the
    // field; nothing more to compare then.
    if (!original.OnSaveDocument(QString::fromStdString(first))) {
        if (messages.size() != 1 || !messages.front().startsWith(QStringLiteral("Cannot save contact ")))
            orv::fuzz::fail("the first save failed with: " +
                            (messages.empty() ? std::string("no message") : messages.front().toStdString()));
        return 0;
    }

    CAppDoc reopened(collect);
    if (!reopened.OnOpenDocument(QString::fromStdString(first)))
        orv::fuzz::fail("the saved file does not open: " +
                        (messages.empty() ? std::string() : messages.front().toStdString()));
    if (!(reopened.m_contacts == original.m_contacts)) orv::fuzz::fail("the reopened book differs from the saved one");
    // The saved text is cut where the writer began each contact, and its
    // pieces always join up.
    if (orv::fuzz::same_in_pieces(orv::fuzz::read_bytes(first)).read_again)
        orv::fuzz::fail("the saved text read in pieces was read again");
    if (!reopened.OnSaveDocument(QString::fromStdString(second)))
        orv::fuzz::fail("the second save failed: " +
                        (messages.empty() ? std::string() : messages.front().toStdString()));
    if (orv::fuzz::read_bytes(first) != orv::fuzz::read_bytes(second)) orv::fuzz::fail("the two saves differ");
    return 0;
}
