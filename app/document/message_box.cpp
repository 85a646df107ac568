#include "app/document/message_box.h"

#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

#include "app/document/message_text.h"

namespace {

MessageBoxHandler& installed() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void WriteMessageToStderr(const QString& text) noexcept {
    // Through a buffer on the stack: this also reports running out of memory.
    QStringEncoder encoder(QStringConverter::Utf8);
    char buffer[4096];
    QStringView rest(text);
    while (!rest.isEmpty()) {
        const QStringView chunk = rest.first(std::min<qsizetype>(rest.size(), 1024));  // at most 3 bytes each
        const char* end = encoder.appendToBuffer(buffer, chunk);
        std::fwrite(buffer, 1, static_cast<std::size_t>(end - buffer), stderr);
        rest = rest.sliced(chunk.size());
    }
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(installed(), std::move(handler));
}

void AfxMessageBox(const QString& text) {
    if (const MessageBoxHandler& handler = installed()) {
        try {
            handler(text);
            return;
        } catch (...) {
            // A box that cannot be made (out of memory) must not lose the message.
        }
    }
    WriteMessageToStderr(text);
}

void ShowCaughtException() {
    try {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            AfxMessageBox(QStringLiteral("Not enough memory"));
        } catch (const std::exception& error) {
            AfxMessageBox(MessageText(error.what()));
        } catch (...) {
            AfxMessageBox(QStringLiteral("Unknown exception!"));
        }
    } catch (...) {
        // Making the text failed: a literal needs no memory.
        AfxMessageBox(QStringLiteral("Not enough memory to show the message"));
    }
}
