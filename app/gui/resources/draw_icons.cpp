// SPDX-License-Identifier: MIT
// Draws the program's images and writes them as PNG files into the folder
// given on the command line: the tree images (16 x 16, also at twice the
// size) and the application icon in the sizes a desktop asks for. The PNG
// files are kept in the repository; run this again after changing a
// drawing (the tool bar's images are drawn by the program itself, in the
// palette's colours: app/gui/icon_drawings.cpp):
//   cmake --build BUILD --target orv_gui_draw_icons
//   BUILD/app/gui/orv_gui_draw_icons app/gui/resources/icons

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

const QColor kInk(0x40, 0x40, 0x40);

// The miter join keeps the corners of the small outlines sharp; QPen's default join would bevel
// them.
QPen InkPen(const QColor& c = kInk, qreal width = 1.0) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A drawing made on a `grid` x `gridH` canvas, rendered at `w` x `h` pixels.
bool Render(const QString& path, int w, int h, qreal grid, qreal gridH, const Drawing& draw) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so what a drawing leaves uncovered must be cleared first.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Lets a drawing use grid units at every size: a 16 x 15 grid on 32 x 30 pixels is scaled
        // by 2.
        p.scale(w / grid, h / gridH);
        draw(p);
    }
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Draws a head and, below it, the upper half of the ellipse that fills `body`. The rectangle is
// therefore twice as high as the visible shoulders: one from 9 to 21 shows only 9 to 15. The brush
// is left at `c` and the pen off.
void Person(QPainter& p, const QPointF& head, qreal r, const QRectF& body, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(head, r, r);
    QPainterPath shoulders;
    shoulders.moveTo(body.left(), body.center().y());
    // Starts at the left end of the ellipse; the negative sweep runs clockwise over the top to the
    // right end.
    shoulders.arcTo(body, 180, -180);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

void TreeContact(QPainter& p) { Person(p, QPointF(8, 4.8), 3.0, QRectF(2.5, 9.0, 11, 12), QColor(0x3f, 0x74, 0xb8)); }

void TreeItem(QPainter& p) {
    const QColor edge(0x9a, 0x7a, 0x2a);
    p.setPen(InkPen(edge));
    p.setBrush(QColor(0xff, 0xf2, 0xc0));
    p.drawRect(QRectF(2.5, 3.5, 11, 9));
    // The last line is shorter, like the end of a paragraph. 10.5 is exact in binary, so comparing
    // with == works.
    for (qreal y : {6.5, 8.5, 10.5}) p.drawLine(QPointF(4.5, y), QPointF(y == 10.5 ? 8.5 : 11.5, y));
}

// The application icon, on a 48 x 48 grid: a contact book with index tabs.
void AppIcon(QPainter& p) {
    p.setPen(InkPen(QColor(0x90, 0x90, 0x90)));
    p.setBrush(QColor(0xf4, 0xf4, 0xf0));
    p.drawRect(QRectF(38.5, 6.5, 4, 36));
    p.setPen(Qt::NoPen);
    const QColor tabs[] = {QColor(0xd9, 0x4b, 0x3b), QColor(0x3c, 0xa4, 0x5a), QColor(0xe8, 0xb8, 0x2c)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(tabs[i]);
        p.drawRoundedRect(QRectF(40, 10 + i * 9, 6, 6), 1.2, 1.2);
    }
    p.setPen(InkPen(QColor(0x18, 0x36, 0x62), 1.5));
    p.setBrush(QColor(0x2f, 0x5f, 0x9f));
    p.drawRoundedRect(QRectF(6, 3, 34, 42), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x44, 0x72));
    // Inset by 0.75, half the width of the cover's pen, so the spine stays inside the outline.
    p.drawRoundedRect(QRectF(6.75, 3.75, 6, 40.5), 2, 2);
    Person(p, QPointF(26, 16), 5.5, QRectF(16, 24, 20, 16), Qt::white);
    // Partly transparent white lets the blue of the cover tint the label bar.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(17, 35, 18, 4), 1.5, 1.5);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) return 1;

    struct Button {
        const char* name;
        void (*draw)(QPainter&);
    };
    const Button tree[] = {{"tree_contact", TreeContact}, {"tree_item", TreeItem}};

    bool ok = true;
    for (const Button& b : tree) {
        ok &= Render(out.filePath(QString::fromLatin1(b.name) + ".png"), 16, 16, 16, 16, b.draw);
        ok &= Render(out.filePath(QString::fromLatin1(b.name) + "@2x.png"), 32, 32, 16, 16, b.draw);
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok &= Render(out.filePath(QStringLiteral("orv_gui_%1.png").arg(size)), size, size, 48, 48, AppIcon);
    return ok ? 0 : 1;
}
