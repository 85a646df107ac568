// SPDX-License-Identifier: MIT
#pragma once
// How much of a screen a window may take: the screen's available area (less
// its panels) less the window manager's title bar and borders, which a
// window's own size leaves out.

#include <QRect>
#include <QSize>

class QScreen;

namespace orv::gui {

// The room on `screen`; the primary screen when it is null.
QSize RoomOn(const QScreen* screen);
// `window` (a frame's geometry, title and borders left out) moved and made
// smaller where it must be to lie within the room on `screen`.
QRect FitOn(const QScreen* screen, const QRect& window);

}  // namespace orv::gui
