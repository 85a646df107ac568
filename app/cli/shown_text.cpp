#include "app/cli/shown_text.h"

#include "app/cli/case_folding.h"
#include "encoding/utf8.h"

namespace orv::cli {

namespace {

// Windows-1252 from 0x80 to 0x9F.
constexpr char32_t windows_1252_high[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

std::u32string ShownCodePoints(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    if (!encoding::is_valid_utf8(bytes)) {
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            text += b >= 0x80 && b < 0xA0 ? windows_1252_high[b - 0x80] : char32_t{b};
        }
        return text;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        text += code;
        i += length;
    }
    return text;
}

std::string ShownUtf8(std::string_view bytes) {
    if (encoding::is_valid_utf8(bytes)) return std::string(bytes);
    return Utf8Of(ShownCodePoints(bytes));
}

std::u32string FoldedText(std::string_view bytes) {
    std::u32string text = ShownCodePoints(bytes);
    for (char32_t& c : text) c = FoldCase(c);
    return text;
}

std::string Utf8Of(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t code : text) encoding::append_code_point(code, out);
    return out;
}

}  // namespace orv::cli
