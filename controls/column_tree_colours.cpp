// SPDX-License-Identifier: MIT
#include "controls/column_tree_colours.h"

#include <algorithm>
#include <cmath>

namespace orv::controls {

namespace {

constexpr double kReadable = 4.5;

double Luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableHighlight(const QColor& highlight, const QColor& text) {
    if (ContrastRatio(highlight, text) >= kReadable) return highlight;
    const QColor hsl = highlight.toHsl();
    const bool darken = Luminance(text) > Luminance(highlight);
    const auto withLightness = [&](double lightness) {
        // In the 8 bits a channel is drawn with, so that the contrast
        // measured is the one drawn.
        const QColor exact = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
        return QColor::fromRgba(exact.rgba());
    };
    // The lightness nearest the highlight's own that is readable; the far
    // end (black or white) is, unless the text is grey in the middle.
    double readable = darken ? 0.0 : 1.0;
    if (ContrastRatio(withLightness(readable), text) < kReadable) return withLightness(readable);
    double unreadable = hsl.lightnessF();
    for (int step = 0; step < 20; ++step) {
        const double middle = (readable + unreadable) / 2;
        (ContrastRatio(withLightness(middle), text) >= kReadable ? readable : unreadable) = middle;
    }
    return withLightness(readable);
}

}  // namespace orv::controls
