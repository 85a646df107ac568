// SPDX-License-Identifier: MIT
#include "interchange/file_text.h"

#include "encoding/text_decoding.h"
#include "encoding/utf16.h"

namespace orv::interchange {

// Picks the decoder from the file's first bytes: a UTF-16 mark selects that conversion, and other
// input loses a UTF-8 mark before the fallback.
Bytes file_text_as_utf8(std::string_view bytes) {
    if (encoding::has_utf16_bom(bytes)) {
        Bytes text = encoding::utf16_to_utf8(bytes);
        // A mark carried through the conversion is three bytes here.
        if (std::string_view(text).substr(0, 3) == "\xEF\xBB\xBF") text.erase(0, 3);
        return text;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    Bytes text;
    encoding::append_utf8_or_windows_1252(bytes, text);
    return text;
}

}  // namespace orv::interchange
