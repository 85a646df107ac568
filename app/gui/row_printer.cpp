// SPDX-License-Identifier: MIT
#include "app/gui/row_printer.h"

#include "app/gui/app_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orv::gui {

namespace {

// Lengths are in printer pixels. `x` has one more entry than there are columns, so column i spans
// x[i] to x[i + 1].
struct Layout {
    QRectF area;           // where the page may be drawn on
    std::vector<qreal> x;  // left edge of each column, and the right edge of the last
    qreal indent = 0;
    qreal lineHeight = 0;
    qreal pad = 0;
    QFont font;
    QFont bold;
};

// A cell shows one line: line breaks and tabs become spaces.
QString OneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    return text;
}

void DrawCell(QPainter& p, const QFontMetricsF& fm, qreal left, qreal right, qreal top, const Layout& l,
              const QString& text) {
    const qreal width = right - left - 2 * l.pad;
    // A deeply indented row can start beyond its column's right edge; its text is then left out.
    if (width <= 0 || text.isEmpty()) return;
    const QString line = OneLine(text);
    const QString shown = fm.horizontalAdvance(line) <= width ? line : fm.elidedText(line, Qt::ElideRight, width);
    // Drawing at a baseline skips the layout that a rectangle and flags need.
    const qreal baseline = top + (l.lineHeight - fm.height()) / 2 + fm.ascent();
    p.drawText(QPointF(left + l.pad, baseline), shown);
}

void DrawHeader(QPainter& p, const Layout& l, const PrintSheet& sheet) {
    p.setFont(l.bold);
    const QFontMetricsF fm(l.bold, p.device());
    const qreal top = l.area.top();
    for (std::size_t i = 0; i + 1 < l.x.size(); ++i)
        DrawCell(p, fm, l.x[i], l.x[i + 1], top, l,
                 i < std::size_t(sheet.titles.size()) ? sheet.titles[int(i)] : QString());
    const qreal rule = top + l.lineHeight;
    p.drawLine(QPointF(l.area.left(), rule), QPointF(l.x.back(), rule));
    // Puts the row font back, since the rows that follow a page break do not set it themselves.
    p.setFont(l.font);
}

}  // namespace

int PrintRows(QPrinter& printer, const PrintSheet& sheet) {
    QPainter p;
    if (!p.begin(&printer)) return 0;

    Layout l;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    l.area = QRectF(0, 0, page.width(), page.height());

    const int totalPx = std::accumulate(sheet.widths.begin(), sheet.widths.end(), 0);
    const qreal nominal = printer.logicalDpiX() / sheet.screenDpi;
    qreal scale = nominal;
    if (totalPx > 0 && totalPx * scale > l.area.width()) scale = l.area.width() / totalPx;

    // Text shrinks with the columns so that it keeps its place in them.
    l.font = sheet.font;
    if (l.font.pointSizeF() > 0) l.font.setPointSizeF(l.font.pointSizeF() * std::min<qreal>(1, scale / nominal));
    l.bold = l.font;
    l.bold.setBold(true);
    const QFontMetricsF fm(l.font, &printer);
    l.lineHeight = std::ceil(fm.lineSpacing() * 1.3);
    l.pad = 2 * scale;
    l.indent = sheet.indent * scale;

    l.x.push_back(l.area.left());
    for (int w : sheet.widths) l.x.push_back(l.x.back() + w * scale);
    if (l.x.size() == 1) l.x.push_back(l.area.right());

    // Pages outside the range asked for are laid out, not drawn.
    int pages = 1;
    bool drawing = PageWanted(printer, pages);
    bool drawn = drawing;  // a page has been drawn on
    if (drawing) DrawHeader(p, l, sheet);
    const qreal firstRow = l.area.top() + l.lineHeight * 1.25;
    qreal y = firstRow;
    p.setFont(l.font);
    for (const PrintRow& row : sheet.rows) {
        if (y + l.lineHeight > l.area.bottom()) {
            ++pages;
            y = firstRow;
            drawing = PageWanted(printer, pages);
            if (drawing) {
                if (drawn) printer.newPage();
                drawn = true;
                DrawHeader(p, l, sheet);
            }
        }
        if (drawing) {
            for (std::size_t i = 0; i + 1 < l.x.size(); ++i) {
                const qreal left = i == 0 ? l.x[0] + row.depth * l.indent : l.x[i];
                const QString text = i < std::size_t(row.texts.size()) ? row.texts[int(i)] : QString();
                DrawCell(p, fm, left, l.x[i + 1], y, l, text);
            }
        }
        y += l.lineHeight;
    }
    p.end();
    return pages;
}

}  // namespace orv::gui
