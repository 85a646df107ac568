// SPDX-License-Identifier: MIT
#include "app/gui/address_list_printer.h"

#include "app/gui/app_printer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace orv::gui {

namespace {

// Sizes in points and millimetres, so that the list looks the same on every
// printer and paper.
constexpr qreal kTextPoints = 9;
constexpr qreal kTitlePoints = 10;
constexpr qreal kHeaderPoints = 11;
constexpr qreal kFooterPoints = 8;
constexpr qreal kMinColumnMm = 70;  // a page narrower than two of them gets one column
constexpr qreal kGutterMm = 8;
constexpr qreal kLabelGapMm = 3;
constexpr qreal kLabelShare = 0.35;  // of a column at most; longer labels are cut short

// Paper is white whatever the screen's palette.
QColor TextColor() { return QColor(0, 0, 0); }
QColor LabelColor() { return QColor(85, 85, 85); }
QColor RuleColor() { return QColor(160, 160, 160); }

enum class Style : unsigned char { Title, Label, Text };

// One text drawn on a page, at its baseline.
struct Piece {
    QPointF at;
    Style style;
    QString text;
};
using Page = std::vector<Piece>;

// A line of a block as it is placed: a line of its title, or of a field
// (the label on the field's first line only).
struct Row {
    Style style;  // Title or Text
    QString label;
    QString text;
};

QFont Sized(const QFont& family, qreal points, bool bold = false) {
    QFont font = family;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Breaks texts into lines that fit a width, in one font on one device.
class LineBreaker {
public:
    LineBreaker(const QFont& font, const QPaintDevice* device)
        : m_font(font), m_metrics(font, device), m_device(device) {
        m_advances.fill(-1);
    }
    const QFont& Font() const { return m_font; }
    const QFontMetricsF& Metrics() const { return m_metrics; }

    // The lines of `text` that fit `width`: its own line breaks, then
    // breaks between words (inside a word longer than a line where there is
    // none).
    QStringList Wrap(const QString& text, qreal width);

private:
    bool Fits(const QString& line, qreal width);

    QFont m_font;
    QFontMetricsF m_metrics;
    const QPaintDevice* m_device;
    std::array<qreal, 0x300> m_advances;  // of the characters up to U+02FF, -1 until needed
};

bool LineBreaker::Fits(const QString& line, qreal width) {
    // Most lines are far shorter than a column: the sum of their
    // characters' advances, which kerning only shortens, tells without
    // shaping them. The rest are measured.
    qreal sum = 0;
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (code >= m_advances.size()) return m_metrics.horizontalAdvance(line) <= width;
        if (m_advances[code] < 0) m_advances[code] = m_metrics.horizontalAdvance(c);
        sum += m_advances[code];
    }
    return sum <= width * 0.98 || m_metrics.horizontalAdvance(line) <= width;
}

QStringList LineBreaker::Wrap(const QString& text, qreal width) {
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        if (Fits(line, width)) {
            lines << line;
            continue;
        }
        QTextLayout layout(line, m_font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
            part.setLineWidth(width);
            QString piece = line.mid(part.textStart(), part.textLength());
            while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    while (lines.size() > 1 && lines.constLast().trimmed().isEmpty()) lines.removeLast();
    return lines;
}

class ListLayout {
public:
    ListLayout(const QPrinter& printer, const AddressListSheet& sheet);

    // Places the block after the ones before it.
    void Add(const doc::ContactBlock& block);
    // Draws every page; false when the printer gave up.
    bool Draw(QPainter& painter, QPrinter& printer, const AddressListSheet& sheet) const;
    int PageCount() const { return int(m_pages.size()); }

private:
    std::vector<Row> RowsOf(const doc::ContactBlock& block);
    qreal HeightOf(const Row& row) const { return row.style == Style::Title ? m_titleLine : m_textLine; }
    void Put(const Row& row);
    void NextColumn();
    qreal ColumnLeft() const { return m_area.left() + m_column * (m_columnWidth + m_gutter); }
    const QString& Label(const QString& label);
    void DrawFrame(QPainter& painter, const AddressListSheet& sheet, int page) const;

    QFont m_textFont, m_titleFont, m_headerFont, m_footerFont;
    QFontMetricsF m_text, m_title, m_header, m_footer;
    LineBreaker m_textBreaker, m_titleBreaker;
    QRectF m_area;                  // the printable part of the page
    qreal m_mm;                     // device pixels per millimetre
    qreal m_top = 0, m_bottom = 0;  // of the columns
    int m_columns = 1;
    qreal m_gutter = 0, m_columnWidth = 0, m_labelWidth = 0;
    qreal m_textLine = 0, m_titleLine = 0, m_blockGap = 0;
    QHash<QString, QString> m_labels;  // each label as it fits its column

    std::vector<Page> m_pages;
    int m_column = 0;
    qreal m_y = 0;        // where the next row goes
    bool m_fresh = true;  // nothing in this column yet
};

ListLayout::ListLayout(const QPrinter& printer, const AddressListSheet& sheet)
    : m_textFont(Sized(sheet.font, kTextPoints)), m_titleFont(Sized(sheet.font, kTitlePoints, true)),
      m_headerFont(Sized(sheet.font, kHeaderPoints, true)), m_footerFont(Sized(sheet.font, kFooterPoints)),
      m_text(m_textFont, &printer), m_title(m_titleFont, &printer), m_header(m_headerFont, &printer),
      m_footer(m_footerFont, &printer), m_textBreaker(m_textFont, &printer), m_titleBreaker(m_titleFont, &printer) {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    m_area = QRectF(0, 0, page.width(), page.height());
    m_mm = printer.logicalDpiX() / 25.4;
    m_textLine = m_text.lineSpacing();
    m_titleLine = m_title.lineSpacing() * 1.15;
    m_blockGap = m_textLine * 0.7;
    m_top = m_area.top() + m_header.lineSpacing() + m_textLine;
    m_bottom = m_area.bottom() - m_footer.lineSpacing() - m_textLine;

    m_gutter = kGutterMm * m_mm;
    m_columns = m_area.width() >= 2 * kMinColumnMm * m_mm + m_gutter ? 2 : 1;
    m_columnWidth = (m_area.width() - (m_columns - 1) * m_gutter) / m_columns;

    // The label column is as wide as the widest label needs.
    qreal widest = 0;
    QHash<QString, qreal> measured;
    for (const doc::ContactBlock& block : sheet.blocks)
        for (const doc::BlockLine& line : block.lines) {
            auto found = measured.constFind(line.label);
            if (found == measured.constEnd()) found = measured.insert(line.label, m_text.horizontalAdvance(line.label));
            widest = std::max(widest, *found);
        }
    m_labelWidth = std::min(widest + kLabelGapMm * m_mm, m_columnWidth * kLabelShare);

    m_pages.emplace_back();
    m_y = m_top;
}

const QString& ListLayout::Label(const QString& label) {
    auto found = m_labels.constFind(label);
    if (found == m_labels.constEnd())
        found = m_labels.insert(label, m_text.elidedText(label, Qt::ElideRight, m_labelWidth - kLabelGapMm * m_mm));
    return *found;
}

std::vector<Row> ListLayout::RowsOf(const doc::ContactBlock& block) {
    std::vector<Row> rows;
    for (QString& line : m_titleBreaker.Wrap(block.title, m_columnWidth))
        rows.push_back({Style::Title, QString(), std::move(line)});
    const qreal width = m_columnWidth - m_labelWidth;
    for (const doc::BlockLine& field : block.lines) {
        bool first = true;
        for (QString& line : m_textBreaker.Wrap(field.text, width)) {
            rows.push_back({Style::Text, first ? Label(field.label) : QString(), std::move(line)});
            first = false;
        }
    }
    return rows;
}

void ListLayout::NextColumn() {
    if (++m_column == m_columns) {
        m_column = 0;
        m_pages.emplace_back();
    }
    m_y = m_top;
    m_fresh = true;
}

void ListLayout::Put(const Row& row) {
    const qreal left = ColumnLeft();
    Page& page = m_pages.back();
    if (row.style == Style::Title) {
        page.push_back({QPointF(left, m_y + m_title.ascent()), Style::Title, row.text});
    } else {
        const qreal baseline = m_y + m_text.ascent();
        if (!row.label.isEmpty()) page.push_back({QPointF(left, baseline), Style::Label, row.label});
        if (!row.text.isEmpty()) page.push_back({QPointF(left + m_labelWidth, baseline), Style::Text, row.text});
    }
    m_y += HeightOf(row);
    m_fresh = false;
}

void ListLayout::Add(const doc::ContactBlock& block) {
    const std::vector<Row> rows = RowsOf(block);
    qreal height = 0;
    for (const Row& row : rows) height += HeightOf(row);
    if (!m_fresh && m_y + height > m_bottom) {
        // A block that fits a column goes to the next one whole; a longer
        // one starts here when its name and two lines still fit.
        const bool fitsAColumn = height <= m_bottom - m_top;
        if (fitsAColumn || m_y + m_titleLine + 2 * m_textLine > m_bottom) NextColumn();
    }
    for (const Row& row : rows) {
        if (!m_fresh && m_y + HeightOf(row) > m_bottom) {
            NextColumn();
            const QString continued = block.title + QCoreApplication::translate("Print", " (continued)");
            Put({Style::Title, QString(), m_title.elidedText(continued, Qt::ElideMiddle, m_columnWidth)});
        }
        Put(row);
    }
    m_y += m_blockGap;
}

void ListLayout::DrawFrame(QPainter& painter, const AddressListSheet& sheet, int page) const {
    // Header: the book's name, what is printed on the right, a rule below.
    const qreal subtitleWidth = std::min(m_text.horizontalAdvance(sheet.subtitle), m_area.width() * 0.4);
    const QString subtitle = m_text.elidedText(sheet.subtitle, Qt::ElideRight, subtitleWidth);
    const QString title =
        m_header.elidedText(sheet.title, Qt::ElideMiddle, m_area.width() - subtitleWidth - kGutterMm * m_mm);
    const qreal headerBaseline = m_area.top() + m_header.ascent();
    painter.setPen(TextColor());
    painter.setFont(m_headerFont);
    painter.drawText(QPointF(m_area.left(), headerBaseline), title);
    painter.setFont(m_textFont);
    painter.setPen(LabelColor());
    painter.drawText(QPointF(m_area.right() - m_text.horizontalAdvance(subtitle), headerBaseline), subtitle);
    const qreal rule = m_area.top() + m_header.lineSpacing() + m_textLine * 0.3;
    painter.setPen(QPen(RuleColor(), 0.2 * m_mm));
    painter.drawLine(QPointF(m_area.left(), rule), QPointF(m_area.right(), rule));

    // Footer: "2 of 5", in the middle.
    const QString number = QCoreApplication::translate("Print", "%1 of %2").arg(page + 1).arg(m_pages.size());
    painter.setFont(m_footerFont);
    painter.setPen(TextColor());
    painter.drawText(
        QPointF(m_area.center().x() - m_footer.horizontalAdvance(number) / 2, m_area.bottom() - m_footer.descent()),
        number);
}

bool ListLayout::Draw(QPainter& painter, QPrinter& printer, const AddressListSheet& sheet) const {
    bool drawn = false;  // a page has been drawn on
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (!PageWanted(printer, int(i) + 1)) continue;
        if (drawn && !printer.newPage()) return false;
        drawn = true;
        DrawFrame(painter, sheet, int(i));
        std::optional<Style> style;
        for (const Piece& piece : m_pages[i]) {
            if (piece.style != style) {
                style = piece.style;
                painter.setFont(*style == Style::Title ? m_titleFont : m_textFont);
                painter.setPen(*style == Style::Label ? LabelColor() : TextColor());
            }
            painter.drawText(piece.at, piece.text);
        }
    }
    return true;
}

}  // namespace

int PrintAddressList(QPrinter& printer, const AddressListSheet& sheet) {
    ListLayout layout(printer, sheet);
    for (const doc::ContactBlock& block : sheet.blocks) layout.Add(block);
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const bool drawn = layout.Draw(painter, printer, sheet);
    painter.end();
    return drawn ? layout.PageCount() : 0;
}

}  // namespace orv::gui
