// SPDX-License-Identifier: MIT
#pragma once

namespace orv::gui {

// Shows the wait cursor while long work runs on the window's thread.

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace orv::gui
