// SPDX-License-Identifier: MIT
#pragma once
// The drawings of the tool bar's images, on a 16 x 15 grid, in the colours
// of a palette: outlines in its button text colour and sheets of paper in
// its base colour, so that they stand out on a light tool bar and on a dark
// one; the colours of things (a folder, a disk, scissors' handles) stay.

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QSizeF>

namespace orv::gui {

struct IconColors {
    QColor ink;    // outlines and strokes
    QColor paper;  // sheets and labels
    QColor lines;  // the lines written on a sheet

    // The colours for an image shown in `group` of the palette.
    static IconColors From(const QPalette& palette, QPalette::ColorGroup group = QPalette::Active);
};

using IconDrawing = void (*)(QPainter&, const IconColors&);

// The grid every drawing is made on.
constexpr QSizeF kIconGrid(16, 15);

// The drawing of a command's image by its name ("file_new", "edit_cut",
// "add_contact", ...), or null.
IconDrawing FindIconDrawing(const char* name);

}  // namespace orv::gui
