#pragma once
// The one way the document layer tells the user something. The GUI shows a
// modal box, the command-line tool prints to standard error, tests collect
// the texts.

#include <QString>

#include <functional>
#include <utility>

using MessageBoxHandler = std::function<void(const QString& text)>;

// Installs the handler and returns the one it replaces. An empty handler
// restores the default, WriteMessageToStderr.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Writes the text in UTF-8 and a line feed to stderr without allocating, so
// it works when memory has run out.
void WriteMessageToStderr(const QString& text) noexcept;

// Shows the text with an OK button only. When the handler throws (a box that
// cannot be made for want of memory) the text goes to stderr instead.
void AfxMessageBox(const QString& text);

// Inside a catch block: shows the text of the exception being handled
// (MessageText of its bytes), "Not enough memory" for std::bad_alloc, or
// "Unknown exception!" when it carries none. Never throws: when the text
// cannot be made, a fixed one is shown.
void ShowCaughtException();

// Installs a handler for the lifetime of the object and then puts the
// previous one back.
class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler) : previous_(SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(previous_)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler previous_;
};
