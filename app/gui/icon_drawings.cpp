// SPDX-License-Identifier: MIT
#include "app/gui/icon_drawings.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cstring>

namespace orv::gui {

namespace {

// Draws small images from lines, polygons and paths at fixed coordinates, and finds a drawing by
// its name. FindIconDrawing looks the name up in kDrawings; its caller then runs the function with
// a painter and the colours that IconColors::From took from a palette. Each drawing sets the pen
// and brush it needs and leaves them changed, so a caller that wants its own back must save them.
// Later shapes cover earlier ones, so the order of the calls is part of the picture. Many
// coordinates end in .5 so that an outline one unit wide fills whole pixels at scale 1.
QPen Pen(const QColor& c, qreal width = 1.0) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Blends channel by channel: part 0 gives a, part 1 gives b. Alpha is not carried over; the result
// is opaque.
QColor Mix(const QColor& a, const QColor& b, qreal part) {
    const auto at = [part](qreal x, qreal y) { return x + (y - x) * part; };
    return QColor::fromRgbF(float(at(a.redF(), b.redF())), float(at(a.greenF(), b.greenF())),
                            float(at(a.blueF(), b.blueF())));
}

void Page(QPainter& p, const IconColors& c, const QRectF& r, bool lines) {
    p.setPen(Pen(c.ink));
    p.setBrush(c.paper);
    p.drawRect(r);
    if (lines) {
        p.setPen(Pen(c.lines));
        // Lines stand two units apart and keep clear of the bottom edge. For a sheet from y 1.5 to
        // 10.5 they fall at 3.5, 5.5 and 7.5; 9.5 is no longer below the limit of 9.5.
        for (qreal y = r.top() + 2; y < r.bottom() - 1; y += 2)
            p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
    }
}

void New(QPainter& p, const IconColors& c) {
    p.setPen(Pen(c.ink));
    p.setBrush(c.paper);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 13.5}, {3.5, 13.5}}));
    p.setBrush(c.lines);
    // The folded corner shares the slanted edge of the sheet, from (9.5, 1.5) to (12.5, 4.5).
    p.drawPolygon(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
}

void Open(QPainter& p, const IconColors& c) {
    p.setPen(Pen(c.ink));
    p.setBrush(QColor(0xe0, 0xac, 0x3c));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 12.5}, {1.5, 12.5}}));
    p.setBrush(QColor(0xf8, 0xd8, 0x80));
    // The front is drawn over the back and hides its lower part.
    p.drawPolygon(QPolygonF({{4.5, 7.5}, {15.5, 7.5}, {12.5, 12.5}, {1.5, 12.5}}));
}

void Save(QPainter& p, const IconColors& c) {
    p.setPen(Pen(c.ink));
    p.setBrush(QColor(0x3b, 0x6d, 0xb3));
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 13.5}, {1.5, 13.5}}));
    // The parts inside the disk have no outline; the ink pen would thicken them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 7, 4.5));
    p.setBrush(QColor(0x1d, 0x3d, 0x6e));
    p.drawRect(QRectF(8.5, 2.5, 1.5, 3));
    p.setBrush(QColor(0xd6, 0xd6, 0xd6));
    p.drawRect(QRectF(4, 9, 8, 4.5));
}

void Cut(QPainter& p, const IconColors& c) {
    p.setPen(Pen(c.ink, 1.4));
    p.drawLine(QPointF(6.2, 9.0), QPointF(11.0, 1.5));
    p.drawLine(QPointF(9.8, 9.0), QPointF(5.0, 1.5));
    // Handles: red rings, outlined.
    p.setPen(Pen(c.ink));
    p.setBrush(QColor(0xd8, 0x34, 0x2c));
    QPainterPath rings;
    // Each small circle lies inside a large one, so this rule leaves it hollow. The large ones do
    // not meet: their centres are 6.4 apart and their radii add up to 5.4.
    rings.setFillRule(Qt::OddEvenFill);
    for (const qreal x : {4.8, 11.2}) {
        rings.addEllipse(QPointF(x, 11.4), 2.7, 2.7);
        rings.addEllipse(QPointF(x, 11.4), 1.1, 1.1);
    }
    p.drawPath(rings);
}

void Copy(QPainter& p, const IconColors& c) {
    Page(p, c, QRectF(1.5, 1.5, 7, 9), true);
    // Drawn second, so its paper hides the corner of the first sheet.
    Page(p, c, QRectF(6.5, 4.5, 7, 9), true);
}

void Paste(QPainter& p, const IconColors& c) {
    p.setPen(Pen(c.ink));
    p.setBrush(QColor(0xb8, 0x84, 0x44));
    p.drawRect(QRectF(1.5, 2.5, 9, 11));
    p.setBrush(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(QRectF(3.5, 1.5, 5, 2.5));
    Page(p, c, QRectF(7.5, 6.5, 6.5, 7.5), true);
}

void Print(QPainter& p, const IconColors& c) {
    Page(p, c, QRectF(4.5, 1.5, 7, 5), false);
    p.setPen(Pen(c.ink));
    p.setBrush(QColor(0xa8, 0xa8, 0xa8));
    p.drawRect(QRectF(1.5, 6.5, 13, 5));
    // Starts at y 10.5 while the body reaches 11.5, so the sheet seems to come out of it. Its
    // height leaves room for one line, at 12.5.
    Page(p, c, QRectF(4.5, 10.5, 7, 3.5), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0xa0, 0x3c));
    p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
}

void About(QPainter& p, const IconColors& c) {
    p.setPen(Pen(c.ink));
    p.setBrush(QColor(0x2f, 0x6f, 0xd0));
    p.drawEllipse(QPointF(8, 7.5), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.3), 1.15, 1.15);
    p.drawRect(QRectF(7, 6.3, 2, 5.2));
}

// Head and shoulders, outlined.
void Person(QPainter& p, const IconColors& c, const QColor& fill) {
    p.setPen(Pen(c.ink));
    p.setBrush(fill);
    p.drawEllipse(QPointF(6.5, 4.5), 2.8, 2.8);
    QPainterPath shoulders;
    shoulders.moveTo(1.5, 13.5);
    // The control points at y 8.5 only pull the curve: its top is at 13.5 - 0.75 * 5 = 9.75, below
    // the head, which ends at 7.3.
    shoulders.cubicTo(1.5, 8.5, 11.5, 8.5, 11.5, 13.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

// A mark at the lower right: a plus or a minus, outlined in ink.
void Badge(QPainter& p, const IconColors& c, const QColor& fill, bool plus) {
    QPainterPath mark;
    mark.addRect(QRectF(9.0, 10.0, 7.0, 2.6));
    // Both bars are centred on (12.5, 11.3), so they cross in the middle.
    if (plus) mark.addRect(QRectF(11.2, 7.8, 2.6, 7.0));
    p.setPen(Pen(c.ink, 1.0));
    p.setBrush(fill);
    // Merging the bars gives one outline, without ink lines across the middle of the plus.
    p.drawPath(mark.simplified());
}

void AddContact(QPainter& p, const IconColors& c) {
    Person(p, c, QColor(0x3f, 0x74, 0xb8));
    Badge(p, c, QColor(0x2e, 0xa0, 0x3c), true);
}

void DeleteItem(QPainter& p, const IconColors& c) {
    // A cross: ink under red, so that it shows on any bar.
    for (const auto& [colour, width] : {std::pair{c.ink, 3.6}, std::pair{QColor(0xd8, 0x34, 0x2c), 2.0}}) {
        // The first pass draws both strokes in ink, the second both in red, so no ink crosses the
        // red in the middle. The widths leave (3.6 - 2.0) / 2 = 0.8 of ink on each side.
        QPen pen(colour, width);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(3.5, 2.5), QPointF(12.5, 12.0));
        p.drawLine(QPointF(12.5, 2.5), QPointF(3.5, 12.0));
    }
}

struct Named {
    const char* name;
    IconDrawing draw;
};
// A drawing can be found only through its entry here.
constexpr Named kDrawings[] = {
    {"file_new", New},           {"file_open", Open},         {"file_save", Save},   {"edit_cut", Cut},
    {"edit_copy", Copy},         {"edit_paste", Paste},       {"file_print", Print}, {"app_about", About},
    {"add_contact", AddContact}, {"delete_item", DeleteItem},
};

}  // namespace

IconColors IconColors::From(const QPalette& palette, QPalette::ColorGroup group) {
    IconColors colors;
    colors.ink = palette.color(group, QPalette::ButtonText);
    colors.paper = palette.color(group, QPalette::Base);
    // Needs ink and paper set first. White paper and black ink give 1 - 0.45 = 0.55 in each
    // channel, a middle grey; on dark paper with light ink the lines come out lighter than the
    // sheet.
    colors.lines = Mix(colors.paper, colors.ink, 0.45);
    return colors;
}

// The name must match exactly, including case; a null or unknown name gives null, which the caller
// must check before drawing.
IconDrawing FindIconDrawing(const char* name) {
    if (!name) return nullptr;
    for (const Named& each : kDrawings)
        if (std::strcmp(each.name, name) == 0) return each.draw;
    return nullptr;
}

}  // namespace orv::gui
