// SPDX-License-Identifier: MIT
#include "app/gui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace orv::gui {

// Holds Qt's wait cursor for the object's lifetime; nested objects stack their overrides.
CWaitCursor::CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

CWaitCursor::~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace orv::gui
