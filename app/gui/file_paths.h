// SPDX-License-Identifier: MIT
#pragma once
// Paths as the user gives them and as the program compares them. A path
// keeps any bytes of a file name (PathFromBytes), so none of these asks
// Qt's file classes, which would change such names.

#include <QString>

namespace orv::gui {

// The path from a command line or a file name: without a leading double
// quote and cut at the last one, made absolute.
QString CleanDocumentPath(const QString& path);
// Whether two paths name the same file.
bool SameFilePath(const QString& a, const QString& b);

// What a name from Qt's file dialog names. Qt shows the bytes of a file
// name that are not UTF-8 as U+FFFD, and such a name does not exist as it
// is given back. Each part of `shown` that does not exist and holds U+FFFD
// is looked up among the entries of its folder that Qt shows the same way.
enum class ShownPath {
    AsGiven,    // the name exists as given, or is new: `real` is `shown`
    Found,      // one entry matched each such part: `real` is its true name
    Ambiguous,  // several entries of one folder show as that part
};
ShownPath FindShownPath(const QString& shown, QString& real);

}  // namespace orv::gui
