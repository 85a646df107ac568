// SPDX-License-Identifier: MIT
#pragma once
// Colours the tree draws in, kept readable whatever the palette: a
// highlight too close to its text colour (Fusion's light #308cc6 under
// white text is 3.7:1) is drawn darker or lighter, in its own hue, until the
// text on it reaches the contrast of 4.5:1 that readable text needs.

#include <QColor>

namespace orv::controls {

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `highlight` when `text` on it has a contrast of at least 4.5:1; else the
// nearest colour of its hue and saturation that gives that (darker under
// light text, lighter under dark text).
QColor ReadableHighlight(const QColor& highlight, const QColor& text);

}  // namespace orv::controls
