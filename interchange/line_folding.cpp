// SPDX-License-Identifier: MIT
#include "interchange/line_folding.h"

#include "encoding/utf8.h"

namespace orv::interchange {

// Cuts a content line into pieces, the first of up to 75 octets and the later ones of up to 74
// behind a space. A line of 200 ASCII octets is written as 75, 74 and 51; an empty one as a bare
// line break.
void append_folded(std::string_view line, Bytes& out) {
    if (line.size() <= fold_width) {
        out.append(line);
        out += "\r\n";
        return;
    }
    std::size_t start = 0;
    std::size_t width = fold_width;  // the continuation's leading space takes one octet
    while (line.size() - start > width) {
        const std::size_t cut = start + encoding::utf8_cut(line.substr(start), width);
        out.append(line.data() + start, cut - start);
        out += "\r\n ";
        start = cut;
        width = fold_width - 1;
    }
    out.append(line.data() + start, line.size() - start);
    out += "\r\n";
}

}  // namespace orv::interchange
