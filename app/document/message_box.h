// SPDX-License-Identifier: MIT
#pragma once
// How the document layer tells the user something: each document is given a
// sink (the GUI shows a modal box, tests collect the texts); without one the
// text goes to standard error, as the command-line tool wants.

#include <QString>

#include <functional>

namespace orv::doc {

using MessageSink = std::function<void(const QString& text)>;

// Writes the text in UTF-8 and a line feed to standard error without
// allocating, so it works when memory has run out.
void WriteToStderr(const QString& text) noexcept;

// Inside a catch block: the text of the exception being handled (MessageText
// of its bytes), "Not enough memory" for std::bad_alloc, or "Unknown
// exception!" when it carries none. Never throws: when the text cannot be
// made, a fixed one is returned.
QString CaughtExceptionText() noexcept;

}  // namespace orv::doc
