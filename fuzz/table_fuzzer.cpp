// SPDX-License-Identifier: MIT
// The CSV and LDIF readers over arbitrary bytes, and their writers over what
// they read: every warning names a line of the input, rows begin on lines
// that only grow, every text read is UTF-8, and an export read back and
// exported again gives the same text (CSV and LDIF each).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/utf8.h"
#include "fuzz/fuzz_support.h"
#include "interchange/csv_cells.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/file_text.h"
#include "interchange/ldif_reader.h"
#include "interchange/ldif_writer.h"

namespace {

using namespace orv;
using namespace orv::interchange;

// Counts the breaks and adds one, so an empty text has one line. The CR of a CR LF is passed over
// and its LF counted: "a\r\nb\r" has 3 lines.
std::size_t lines_of(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
    return lines;
}

// The same uid each time the reader asks for one: a uid that varied from call to call could make
// two exports differ without any fault in the round trip.
ReadOptions fixed_uids() {
    ReadOptions options;
    options.make_uid = [] { return Bytes("urn:uuid:fuzz"); };
    return options;
}

// Moves the contacts out, so whatever is to be checked in them must be checked before. Ids run
// from 1 in the order of reading.
ContactBook book_of(std::vector<Contact>& contacts) {
    ContactBook book;
    UnsignedLong id = 1;
    for (Contact& contact : contacts) book[id++] = std::move(contact);
    return book;
}

// `lines` must be counted in the very text that gave `result`; lines are numbered from 1, so 0 is
// as wrong as one past the end.
void check_read(const ReadResult& result, std::size_t lines, const char* what) {
    for (const ReadWarning& warning : result.warnings) {
        if (warning.line == 0 || warning.line > lines)
            fuzz::fail(std::string(what) + ": a warning names line " + std::to_string(warning.line) + " of " +
                       std::to_string(lines));
        if (!encoding::is_valid_utf8(warning.text())) fuzz::fail(std::string(what) + ": a warning that is not UTF-8");
    }
    for (const Contact& contact : result.contacts)
        for (const Bytes* text : {&contact.m_first, &contact.m_last, &contact.m_email, &contact.m_note})
            if (!encoding::is_valid_utf8(*text)) fuzz::fail(std::string(what) + ": a text that is not UTF-8");
}

template <typename Read, typename Write>
void check_round_trip(ReadResult result, Read read, Write write, const char* what) {
    // This first export may differ from the second without failing; the comparison below is
    // between the second export and the one made from reading it back.
    const Bytes first = write(book_of(result.contacts)).text;
    ReadResult again = read(first, fixed_uids());
    // The warnings now name lines of the export, not of the fuzzer's input, so the lines are
    // counted again.
    check_read(again, lines_of(first), what);
    const Bytes second = write(book_of(again.contacts)).text;
    ReadResult third = read(second, fixed_uids());
    if (write(book_of(third.contacts)).text != second)
        fuzz::fail(std::string(what) + ": an export read back and exported again differs:\n" + second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Lines are counted in the converted text and not in the raw bytes, where the breaks of
    // another encoding could look different.
    const Bytes text = file_text_as_utf8(bytes);
    const std::size_t lines = lines_of(text);

    CsvCells cells(text);
    CsvRow row;
    bool unclosed = false;
    // Rows count their lines from 1, so 0 lets the first row pass. As each row must begin on a
    // later line than the one before, the loop sees at most `lines` rows.
    std::size_t last_line = 0;
    while (cells.next(row, unclosed)) {
        if (row.line <= last_line || row.line > lines) fuzz::fail("a row begins on line " + std::to_string(row.line));
        last_line = row.line;
    }

    (void)looks_like_csv(bytes);
    (void)looks_like_ldif(bytes);
    ReadResult csv = read_csv(bytes, fixed_uids());
    // Checked before the round trip, which takes the result over by move.
    check_read(csv, lines, "CSV");
    check_round_trip(
        std::move(csv), [](std::string_view t, const ReadOptions& o) { return read_csv(t, o); },
        [](const ContactBook& b) { return write_csv(b); }, "CSV");
    // The same bytes go through both readers, whatever the two guesses above said about the
    // format.
    ReadResult ldif = read_ldif(bytes, fixed_uids());
    check_read(ldif, lines, "LDIF");
    check_round_trip(
        std::move(ldif), [](std::string_view t, const ReadOptions& o) { return read_ldif(t, o); },
        [](const ContactBook& b) { return write_ldif(b); }, "LDIF");
    return 0;
}
