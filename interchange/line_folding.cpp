/*
 * Breaks a line into pieces joined by CR LF and a space, moving each cut back to the start of a
 * UTF-8 character.
 */
#include "interchange/line_folding.h"

namespace orv::interchange {

void append_folded(std::string_view line, Bytes& out) {
    if (line.size() <= fold_width) {
        out.append(line);
        out += "\r\n";
        return;
    }
    // 200 octets become pieces of 75, 74 and 51. The loop condition keeps line[cut] in range.
    std::size_t start = 0;
    std::size_t width = fold_width;  // the continuation's leading space takes one octet
    while (line.size() - start > width) {
        std::size_t cut = start + width;
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        if (cut == start) cut = start + width;  // not UTF-8 at all: cut anywhere
        out.append(line.data() + start, cut - start);
        out += "\r\n ";
        start = cut;
        width = fold_width - 1;
    }
    out.append(line.data() + start, line.size() - start);
    out += "\r\n";
}

}  // namespace orv::interchange
