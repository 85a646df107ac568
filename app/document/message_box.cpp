#include "app/document/message_box.h"

#include <QByteArray>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

MessageBoxHandler& installed() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(installed(), std::move(handler));
}

void AfxMessageBox(const QString& text) {
    if (const MessageBoxHandler& handler = installed()) {
        handler(text);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void ShowCaughtException() {
    try {
        throw;
    } catch (const std::exception& error) {
        AfxMessageBox(QString::fromUtf8(error.what()));
    } catch (...) {
        AfxMessageBox(QStringLiteral("Unknown exception!"));
    }
}
