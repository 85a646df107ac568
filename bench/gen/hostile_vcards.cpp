// SPDX-License-Identifier: MIT
#include "bench/gen/hostile_vcards.h"

#include <string>

namespace orv::bench {

// Each builder appends to one string: a fixed head, a part repeated as often as the argument asks,
// and a fixed tail that closes the card.
Bytes base64_run_on_card(std::size_t bytes, std::size_t line_length) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes text = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Photo;Ann;;;\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ\r\n";
    const Bytes end = "\r\nEND:VCARD\r\n";
    std::size_t next = 0;
    // A line is added only while it, its CR LF (the 2) and the tail still fit in `bytes`; `next ==
    // 0` forces a first line however small `bytes` is.
    while (text.size() + line_length + 2 + end.size() <= bytes || next == 0) {
        for (std::size_t i = 0; i < line_length; ++i) text += alphabet[next++ % 64];
        text += "\r\n";
    }
    return text + end;
}

Bytes many_type_values_card(std::size_t values) {
    Bytes text = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nTEL;TYPE=";
    for (std::size_t i = 0; i < values; ++i) {
        if (i > 0) text += ',';
        text += 'v';
        text += std::to_string(i);
    }
    return text + ":+1 555 0100\r\nEND:VCARD\r\n";
}

Bytes escaped_event_card(std::size_t moments) {
    Bytes text = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\nX-ORV-EVENT:Birthday\\;party";
    // Each part reaches the card as backslash, semicolon, then 30 February.
    for (std::size_t i = 0; i < moments; ++i) text += "\\;19900230T000000";
    return text + "\\;19900412T083000\\;cake\r\nEND:VCARD\r\n";
}

}  // namespace orv::bench
