// SPDX-License-Identifier: MIT
#include "app/gui/lock_keys.h"

#include <QGuiApplication>

#if defined(ORV_HAVE_XKB) && QT_CONFIG(xcb)
// Xlib's macros clash with Qt's names; nothing of Qt may follow.
#include <X11/XKBlib.h>

namespace orv::gui {

// Asks the X server for three keyboard indicators by name, where the build has XKB and Qt's xcb
// support; otherwise the second definition reports all of them off. Without an X11 display, or
// when a lookup fails, a lock also reads as off.
LockStates QueryLockStates() {
    LockStates states;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return states;
    const auto lit = [display](const char* name) {
        // True asks only for a name the server already knows, and creates none.
        const Atom atom = XInternAtom(display, name, True);
        if (atom == 0) return false;
        int index = 0;
        Bool on = False;
        XkbIndicatorMapRec map{};
        Bool real = False;
        return XkbGetNamedIndicator(display, atom, &index, &on, &map, &real) && on;
    };
    states.caps = lit("Caps Lock");
    states.num = lit("Num Lock");
    states.scroll = lit("Scroll Lock");
    return states;
}

#else

LockStates QueryLockStates() { return {}; }

#endif

}  // namespace orv::gui
