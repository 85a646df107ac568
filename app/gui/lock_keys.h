// SPDX-License-Identifier: MIT
#pragma once
// Whether Caps Lock, Num Lock and Scroll Lock are on. Qt has no call for
// this, so the keyboard's indicators are asked of the window system.

#include <functional>

namespace orv::gui {

struct LockStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Under X11 (including XWayland) from the XKB indicators of the core
// keyboard; where the window system gives no answer (Wayland, offscreen),
// all three read as off.
LockStates QueryLockStates();

// Where a status bar's lock-key panes learn the states (tests give their own).
using LockStateSource = std::function<LockStates()>;

}  // namespace orv::gui
