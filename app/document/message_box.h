#pragma once
// The one way the document layer tells the user something. The GUI shows a
// modal box, the command-line tool prints to standard error, tests collect
// the texts.

#include <QString>

#include <functional>
#include <utility>

using MessageBoxHandler = std::function<void(const QString& text)>;

// Installs the handler and returns the one it replaces. An empty handler
// restores the default, which writes the text and a line feed to stderr.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows the text with an OK button only.
void AfxMessageBox(const QString& text);

// Inside a catch block: shows the text of the exception being handled, or
// "Unknown exception!" when it carries none.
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
