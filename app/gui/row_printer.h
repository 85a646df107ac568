// SPDX-License-Identifier: MIT
#pragma once
// Prints rows of texts in columns, the way the contact tree shows them: a
// header line with the column titles on every page, then the rows, children
// indented under their parents, across as many pages as the rows need.

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;

namespace orv::gui {

struct PrintRow {
    int depth = 0;      // 0 for root rows
    QStringList texts;  // one per column; missing ones print empty
};

struct PrintSheet {
    QStringList titles;       // one per column
    std::vector<int> widths;  // column widths in pixels of the screen
    int indent = 20;          // indentation per level, in screen pixels
    qreal screenDpi = 96;     // what a screen pixel measures
    QFont font;
    std::vector<PrintRow> rows;
};

// Draws the sheet on the printer, starting a page as needed (only the pages
// the print dialog asked for), and returns the number of pages of the whole
// sheet, 0 when the printer could not be started. Columns keep
// their screen size, or shrink together to fit the page width.
int PrintRows(QPrinter& printer, const PrintSheet& sheet);

}  // namespace orv::gui
