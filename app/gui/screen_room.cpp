// SPDX-License-Identifier: MIT
#include "app/gui/screen_room.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orv::gui {

namespace {

// A window manager's borders and title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

QRect Available(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QSize RoomOn(const QScreen* screen) {
    const QSize avail = Available(screen).size();
    return QSize(avail.width() - kFrameWidth, avail.height() - kFrameHeight);
}

QRect FitOn(const QScreen* screen, const QRect& window) {
    const QRect avail = Available(screen);
    const QSize size = window.size().boundedTo(RoomOn(screen));
    // The title bar lies above the window, the borders around it.
    const int left = avail.left() + kFrameWidth / 2, top = avail.top() + kFrameHeight - kFrameWidth / 2;
    const int x = std::clamp(window.x(), left, std::max(left, avail.right() + 1 - kFrameWidth / 2 - size.width()));
    const int y = std::clamp(window.y(), top, std::max(top, avail.bottom() + 1 - kFrameWidth / 2 - size.height()));
    return QRect(QPoint(x, y), size);
}

}  // namespace orv::gui
