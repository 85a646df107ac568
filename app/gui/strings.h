#pragma once
// The program's texts, found by number. A command's text is its prompt for
// the status bar, optionally followed by a line feed and its tool tip.

#include <QString>

// The whole text with that number; empty when there is none.
QString LoadString(int id);

// The part before the line feed, shown in the status bar while the command
// is highlighted.
QString CommandPrompt(int id);
// The part after the line feed, shown over a tool bar button.
QString CommandToolTip(int id);

// Fields of the document template string.
enum class DocStringIndex {
    windowTitle = 0,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName
};
QString TemplateString(const QString& templateText, DocStringIndex index);
