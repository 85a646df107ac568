// SPDX-License-Identifier: MIT
#pragma once
// Before File > Open closes the open book for another file, the file is
// looked at: one the book file's reader would take that is no book at all
// (a text file, XML of another kind, an empty file) is refused in words,
// with the first lines of it, and the open book stays. Files that another
// store opens (a file or a folder of vCards) are not looked at.

#include <QString>

#include <optional>

namespace orv::gui {

struct NotABook {
    // "Cannot open notes.txt as a book.\n\nThis is not an orv contact
    // book: the file does not begin with <root>. It begins with: ...".
    QString message;
};

// Nothing when the file is a book, at least as far as its root, or is for
// the opening of the book to say what is wrong with it (a missing file, a
// device, a folder).
std::optional<NotABook> CheckBookFile(const QString& path);

}  // namespace orv::gui
