// SPDX-License-Identifier: MIT
#pragma once
// The rows and cells of a CSV text (RFC 4180): cells separated by commas
// (or by the semicolons or tabs a heading row is separated by), a cell in
// double quotes may hold separators, line breaks and doubled quotes; a row
// ends at CR LF, LF or CR alone. What a program writes outside that rule is
// read as it most likely meant: a quote inside an unquoted cell is a quote,
// and text after a closing quote belongs to the cell. A quote that is never
// closed spoils only its own row: the row is reported and reading goes on
// at the next line. Work is linear in the text.

#include <cstddef>
#include <string_view>
#include <vector>

#include "serialization/types.h"

namespace orv::interchange {

struct CsvRow {
    std::size_t line = 0;  // 1-based line where the row begins
    std::vector<Bytes> cells;
};

class CsvCells {
public:
    // The separator is guessed from the first row.
    explicit CsvCells(std::string_view text);

    // The next row; false at the end. A row whose quote is never closed is
    // returned with `unclosed` set and no cells.
    bool next(CsvRow& row, bool& unclosed);

    char separator() const { return separator_; }

private:
    void end_line();

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    // Where the last run of quotes of odd length begins: a quoted cell
    // opened after it can never be closed.
    std::size_t last_odd_run_ = std::string_view::npos;
    char separator_ = ',';
};

}  // namespace orv::interchange
