// SPDX-License-Identifier: MIT
#pragma once
// The program's texts that belong to no command, found by number: the
// application title, the idle message and the status bar panes. The
// commands' own texts are in the command table.

#include <QString>

namespace orv::gui {

// The text with that number; empty when there is none.
QString LoadString(int id);

}  // namespace orv::gui
