// SPDX-License-Identifier: MIT
// The vCard reader over arbitrary bytes, and the writers over what it reads:
// every warning names a line of the input, every export is well formed (CR
// LF, at most 75 octets a line, UTF-8), and exporting what the export reads
// back gives the same text again, for both versions. Reading is linear: the
// reader's own count of the bytes it examines and the comparisons it makes,
// and every byte the heap hands out meanwhile, stay within a budget per
// input byte, which a reader doing quadratic work (a copy or a comparison
// per line of a card, again and again) exceeds by far on the hostile seeds.
// Counted, not timed, so that a busy machine cannot make it fail.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/utf16.h"
#include "encoding/utf8.h"
#include "fuzz/fuzz_support.h"
#include "interchange/icalendar_writer.h"
#include "interchange/vcard_reader.h"
#include "interchange/vcard_writer.h"
#include "serialization/work_count.h"
#include "tests/support/heap_count.h"

#if !defined(ORV_COUNT_WORK)
#error "the vCard fuzz target bounds the reader's work: build it and its libraries with ORV_COUNT_WORK"
#endif

namespace {

using namespace orv;
using namespace orv::interchange;

// Per input byte and per line, plus a fixed allowance. Inputs of the linear
// reader found by fuzzing need up to half of them (9 work units a byte for a
// TYPE of many short values; 450 heap bytes a line for a card of one-letter
// lines, each a warning); the hostile seeds, read in the quadratic ways they
// once were, take 4 to 140 times as much.
constexpr std::uint64_t work_per_byte = 24, work_per_line = 64, work_allowance = 4096;
constexpr std::size_t allocation_per_byte = 256, allocation_per_line = 1024, allocation_allowance = 64 * 1024;

// A line ends in LF, CR LF or CR.
std::size_t line_count(std::string_view bytes) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        lines += bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    return lines;
}

ReadResult read(std::string_view bytes) {
    ReadOptions options;
    auto counter = std::make_shared<std::size_t>(0);
    options.make_uid = [counter] { return "urn:uuid:fuzz-" + std::to_string(++*counter); };
    detail::work_units = 0;
    const std::size_t allocated = test::AllocatedHeapBytes();
    ReadResult result = read_vcards(bytes, options);
    const std::uint64_t work = detail::work_units;
    const std::size_t allocation = test::AllocatedHeapBytes() - allocated;
    const std::size_t lines = line_count(bytes);
    const auto fail = [&](const std::string& what) {
        fuzz::fail("reading " + std::to_string(bytes.size()) + " bytes in " + std::to_string(lines) + " lines " + what +
                   ": more than linear");
    };
    if (work > work_per_byte * bytes.size() + work_per_line * lines + work_allowance)
        fail("took " + std::to_string(work) + " work units");
    if (allocation > allocation_per_byte * bytes.size() + allocation_per_line * lines + allocation_allowance)
        fail("allocated " + std::to_string(allocation) + " bytes");
    return result;
}

ContactBook book_of(ReadResult& result) {
    ContactBook book;
    UnsignedLong id = 0;
    for (Contact& contact : result.contacts) book[++id] = std::move(contact);
    return book;
}

void check_well_formed(const Bytes& text, const char* what) {
    if (!encoding::is_valid_utf8(text)) fuzz::fail(std::string(what) + " is not UTF-8");
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        if (end == Bytes::npos) fuzz::fail(std::string(what) + " has a line without CR LF");
        if (end - start > 75) fuzz::fail(std::string(what) + " has a line of more than 75 octets");
        for (std::size_t i = start; i < end; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if ((c < 0x20 && c != '\t') || c == 0x7F) fuzz::fail(std::string(what) + " has a control character");
        }
        start = end + 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadResult result = read(bytes);
    std::size_t lines = line_count(bytes);
    // A UTF-16 input counts its lines after conversion; half as many bytes
    // or more hold them.
    if (encoding::has_utf16_bom(bytes)) lines = size;
    for (const ReadWarning& warning : result.warnings) {
        if (warning.line == 0 || warning.line > lines) fuzz::fail("a warning names a line that is not there");
        if (warning.message().empty()) fuzz::fail("a warning without a message");
    }
    const ContactBook book = book_of(result);
    for (const VcardVersion version : {VcardVersion::v4_0, VcardVersion::v3_0}) {
        const WrittenText first = write_vcards(book, version);
        check_well_formed(first.text, "the export");
        ReadResult again = read(first.text);
        // Only kept lines that could not be read the first time are reported again.
        for (const ReadWarning& warning : again.warnings)
            if (warning.problem != ReadProblem::unreadable_event && warning.problem != ReadProblem::not_a_date)
                fuzz::fail("reading the export gives the warning " + warning.text());
        if (again.contacts.size() != book.size()) fuzz::fail("reading the export gives another number of contacts");
        const WrittenText second = write_vcards(book_of(again), version);
        if (second.text != first.text) fuzz::fail("the second export differs from the first");
        if (!second.warnings.empty()) fuzz::fail("the second export leaves something out");
    }
    DateTime now;
    now.set_date_time(2024, 1, 2, 3, 4, 5);
    check_well_formed(write_calendar(book, now).text, "the calendar");
    return 0;
}
