// SPDX-License-Identifier: MIT
// The reader of mail headers over arbitrary bytes: the header sections do
// not depend on the pieces the input arrives in, every text it hands on is
// UTF-8, every address has a local part and a domain, a display name has
// no control character and no space at either end, and taking a name apart
// makes up nothing: every part is a word or words of the name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/utf8.h"
#include "fuzz/fuzz_support.h"
#include "interchange/mail_address.h"
#include "interchange/mail_header.h"
#include "interchange/person_name.h"

namespace {

using namespace orv;
using namespace orv::interchange;

std::vector<Bytes> headers_in_pieces(std::string_view bytes, std::size_t piece) {
    MailHeaders headers;
    for (std::size_t at = 0; at < bytes.size(); at += piece) headers.add(bytes.substr(at, piece));
    headers.finish();
    return headers.headers();
}

// Each ", "-separated name of the part stands in the name as a word or words.
void check_part(std::string_view part, std::string_view name, const char* what) {
    for (std::size_t at = 0; at < part.size();) {
        std::size_t end = part.find(", ", at);
        if (end == std::string_view::npos) end = part.size();
        if (name.find(part.substr(at, end - at)) == std::string_view::npos)
            fuzz::fail(std::string(what) + " " + std::string(part) + " is not in the name " + std::string(name));
        at = end + 2;
    }
}

void check_address(const MailAddress& address) {
    if (!encoding::is_valid_utf8(address.name) || !encoding::is_valid_utf8(address.address))
        fuzz::fail("a mailbox that is not UTF-8");
    const std::size_t at = address.address.rfind('@');
    if (at == Bytes::npos || at == 0 || at + 1 == address.address.size())
        fuzz::fail("an address without local part or domain: " + address.address);
    const std::string_view name = address.name;
    if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) fuzz::fail("a name with a space at an end");
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fuzz::fail("a name with a control character");

    const NameParts parts = split_person_name(name);
    check_part(parts.given, name, "the first name");
    check_part(parts.family, name, "the last name");
    check_part(parts.additional, name, "a middle name");
    check_part(parts.prefixes, name, "a prefix");
    check_part(parts.suffixes, name, "a suffix");
    if (!name.empty() && parts.formatted.empty()) fuzz::fail("a name without a formatted name: " + address.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<Bytes> headers = headers_in_pieces(bytes, bytes.size() + 1);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}})
        if (headers_in_pieces(bytes, piece) != headers) fuzz::fail("the header sections depend on the pieces");

    if (!encoding::is_valid_utf8(decode_header_text(bytes))) fuzz::fail("a decoded text that is not UTF-8");
    // The whole input as one field's value, and each field of each header.
    for (const MailAddress& address : parse_address_list(bytes)) check_address(address);
    for (const Bytes& header : headers)
        for (const char* name : {"From", "To", "Cc"})
            for (const Bytes& value : header_field_values(header, name))
                for (const MailAddress& address : parse_address_list(value)) check_address(address);
    return 0;
}
