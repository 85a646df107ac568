// SPDX-License-Identifier: MIT
#include "app/gui/lock_key_panes.h"

#include "app/gui/resource.h"
#include "app/gui/status_bar.h"

#include <QEvent>
#include <QWindow>

#include <utility>

namespace orv::gui {

// Reads the lock states from m_source and switches three panes of the status bar to match. One
// event filter serves two objects: the bar's top-level widget, for show and activation, and its
// native window, for keys, which is hooked once a show event finds it. The status bar owns this
// object, so the reference to it stays good.
CLockKeyPanes::CLockKeyPanes(CStatusBar& bar, LockStateSource source)
    : QObject(&bar), m_bar(bar), m_source(std::move(source)) {
    // The bar must already sit in its final window, as the filter goes on the one it has now.
    bar.window()->installEventFilter(this);
}

void CLockKeyPanes::Update() {
    const LockStates states = m_source ? m_source() : LockStates{};
    m_bar.EnablePane(m_bar.CommandToIndex(ID_INDICATOR_CAPS), states.caps);
    m_bar.EnablePane(m_bar.CommandToIndex(ID_INDICATOR_NUM), states.num);
    m_bar.EnablePane(m_bar.CommandToIndex(ID_INDICATOR_SCRL), states.scroll);
}

bool CLockKeyPanes::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // The window exists now; its keys pass through it before any
            // widget sees them.
            if (QWindow* window = m_bar.window()->windowHandle(); window && window != m_pWindow) {
                // A later show may find a new native window; the filter moves along.
                if (m_pWindow) m_pWindow->removeEventFilter(this);
                m_pWindow = window;
                window->installEventFilter(this);
            }
            Update();
            break;
        case QEvent::WindowActivate: Update(); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The top-level widget may see the same key again; only the native window's event
            // counts.
            if (watched == m_pWindow) Update();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orv::gui
