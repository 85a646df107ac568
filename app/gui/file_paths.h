#pragma once
// Paths as the user gives them and as the program compares them.

#include <QString>

// The path from a command line or a file name: without a leading double
// quote and cut at the last one, made absolute.
QString CleanDocumentPath(const QString& path);
// Whether two paths name the same file.
bool SameFilePath(const QString& a, const QString& b);
