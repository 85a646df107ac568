// SPDX-License-Identifier: MIT
#include "interchange/csv_cells.h"

namespace orv::interchange {

namespace {

bool is_break(char c) { return c == '\r' || c == '\n'; }

std::size_t run_end(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == '"') ++at;
    return at;
}

// Judges by the first line only, where a break inside quotes does not end it and separators inside
// quotes do not count. A doubled quote switches the state twice and so changes nothing.
char guess_separator(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (is_break(c)) break;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // A semicolon must outnumber the commas but may tie with the tabs; "a;b,c" has one of each and
    // is split at the comma.
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

}  // namespace

// Notes where the last run of an odd number of quotes begins. Inside a quoted cell pairs stand for
// a quote character, so only an odd run can close it, and next() can tell whether one is still to
// come without scanning ahead.
CsvCells::CsvCells(std::string_view text) : text_(text), separator_(guess_separator(text)) {
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '"') {
            ++at;
            continue;
        }
        const std::size_t end = run_end(text, at);
        if ((end - at) % 2 == 1) last_odd_run_ = at;
        at = end;
    }
}

void CsvCells::end_line() {
    if (at_ < text_.size()) {
        const char c = text_[at_++];
        if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
    }
    // Counted at the end of the text too, where there is no break to pass.
    ++line_;
}

bool CsvCells::next(CsvRow& row, bool& unclosed) {
    row.cells.clear();
    unclosed = false;
    // A break at the very end of the text starts no further row, while an empty line in the middle
    // is a row of one empty cell.
    if (at_ >= text_.size()) return false;
    row.line = line_;
    Bytes cell;
    for (;;) {
        if (at_ < text_.size() && text_[at_] == '"') {
            const std::size_t open = at_;
            // An odd run opens the cell and leaves it open, so a later odd run must close it. An
            // even run closes itself: two quotes are an empty cell, four are a cell holding one
            // quote.
            const std::size_t first_run = run_end(text_, open) - open;
            if (first_run % 2 == 1 && (last_odd_run_ == std::string_view::npos || last_odd_run_ <= open)) {
                // Never closed: the row is lost, the next line is a row again.
                while (at_ < text_.size() && !is_break(text_[at_])) ++at_;
                end_line();
                row.cells.clear();
                unclosed = true;
                return true;
            }
            ++at_;
            while (at_ < text_.size()) {
                const char c = text_[at_];
                if (c == '"') {
                    if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                        cell += '"';
                        at_ += 2;
                        continue;
                    }
                    // Whatever follows the closing quote up to the separator or break still joins
                    // the cell: "a"b reads as ab.
                    ++at_;
                    break;
                }
                // Breaks inside quotes stay in the cell and move the line count on, while row.line
                // keeps the line the row began on.
                if (c == '\n' || (c == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) ++line_;
                cell += c;
                ++at_;
            }
        }
        while (at_ < text_.size() && text_[at_] != separator_ && !is_break(text_[at_])) cell += text_[at_++];
        row.cells.push_back(std::move(cell));
        // A string that was moved from may hold anything, so it is emptied before the next cell.
        cell.clear();
        if (at_ >= text_.size()) return true;
        if (text_[at_] == separator_) {
            ++at_;
            // A separator that ends the text leaves one more empty cell: "a," has two.
            if (at_ >= text_.size()) {
                row.cells.emplace_back();
                return true;
            }
            continue;
        }
        end_line();
        return true;
    }
}

}  // namespace orv::interchange
