// SPDX-License-Identifier: MIT
#pragma once
// What the program does with its process before any window exists, and
// the file names it is started with.

#include <QString>
#include <QStringList>

namespace orv::gui {

// Past a file-size limit (ulimit -f) a write fails with EFBIG instead of
// the signal SIGXFSZ killing the program, so a save fails with a message
// and keeps the book open and modified.
void SetUpProcess();

// The arguments after the program's name, each a file name kept byte for
// byte (PathFromBytes): QApplication::arguments() decodes them, which
// changes a name that is not UTF-8. Call it after QApplication has taken
// its own options out of argv.
QStringList FileArguments(int argc, char** argv);

}  // namespace orv::gui
