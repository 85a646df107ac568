#include "interchange/text_escape.h"

#include <array>
#include <cstring>

#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// Bytes that append_escaped must look at.
constexpr std::array<bool, 256> make_special() {
    std::array<bool, 256> special{};
    for (int c = 0; c < 0x20; ++c) special[c] = c != '\t';
    special[0x7F] = true;
    special['\\'] = special[','] = special[';'] = true;
    return special;
}
constexpr std::array<bool, 256> special = make_special();

}  // namespace

void append_unescaped(std::string_view raw, Bytes& out) {
    detail::count_work(raw.size());
    out.reserve(out.size() + raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t run = i;
        while (run < raw.size() && raw[run] != '\\' && raw[run] != '\r' && raw[run] != '\n') ++run;
        out.append(raw.data() + i, run - i);
        if (run == raw.size()) break;
        const char c = raw[run];
        if (c == '\r') {
            out += '\n';
            i = run + (run + 1 < raw.size() && raw[run + 1] == '\n' ? 2 : 1);
        } else if (c == '\n') {
            out += '\n';
            i = run + 1;
        } else if (run + 1 == raw.size()) {
            out += '\\';
            i = run + 1;
        } else {
            const char next = raw[run + 1];
            switch (next) {
                case '\\':
                case ',':
                case ';': out += next; break;
                case 'n':
                case 'N': out += '\n'; break;
                default:
                    out += '\\';
                    out += next;
                    break;
            }
            i = run + 2;
        }
    }
}

void split_components(std::string_view raw, char separator, std::vector<std::string_view>& parts) {
    detail::count_work(raw.size());
    parts.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            ++i;
        } else if (raw[i] == separator) {
            parts.push_back(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(raw.substr(start));
}

void append_escaped(std::string_view text, Bytes& out) {
    detail::count_work(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && !special[static_cast<unsigned char>(text[run])]) ++run;
        out.append(text.data() + i, run - i);
        if (run == text.size()) break;
        const char c = text[run];
        i = run + 1;
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ',': out += "\\,"; break;
            case ';': out += "\\;"; break;
            case '\n': out += "\\n"; break;
            case '\r':
                out += "\\n";
                if (i < text.size() && text[i] == '\n') ++i;
                break;
            default: break;  // a control character: left out
        }
    }
}

}  // namespace orv::interchange
