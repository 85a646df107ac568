#pragma once
// How the document layer tells the user something: each document is given a
// sink for its messages. The GUI shows a modal box, the command-line tool
// and the default write to standard error, tests collect the texts.

#include <QString>

#include <functional>

using MessageSink = std::function<void(const QString& text)>;

// Writes the text and a line feed to standard error.
void WriteToStderr(const QString& text);

// Inside a catch block: the text of the exception being handled, or
// "Unknown exception!" when it carries none.
QString CaughtExceptionText();
