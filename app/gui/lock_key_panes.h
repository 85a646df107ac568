// SPDX-License-Identifier: MIT
#pragma once
// Keeps the CAP, NUM and SCRL panes of a status bar in step with the
// keyboard: the lock states are read again after every key that reaches the
// bar's window and whenever that window shows or becomes active.

#include <QObject>
#include <QPointer>

#include "app/gui/lock_keys.h"

class QWindow;

namespace orv::gui {

class CStatusBar;

class CLockKeyPanes : public QObject {
    Q_OBJECT

public:
    // `bar` must have its panes; `source` says what is locked.
    CLockKeyPanes(CStatusBar& bar, LockStateSource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    CStatusBar& m_bar;
    LockStateSource m_source;
    QPointer<QWindow> m_pWindow;  // where the window system delivers keys
};

}  // namespace orv::gui
