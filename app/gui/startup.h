#pragma once
// What the program does with its process before any window exists, and
// with the file it is started with.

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

// What the program does with the file it is started with. A vCard file
// cannot be a book: its cards are imported into a new untitled book. A
// vCard file is one the desktop calls text/vcard (or an alias of it), by
// its name or else by its first bytes, as a file manager does when it
// offers the program for the types of its desktop entry.
enum class StartFile { OpenBook, ImportCards };
StartFile HowToStartWith(const QString& path);

}  // namespace orv::gui
