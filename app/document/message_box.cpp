// SPDX-License-Identifier: MIT
#include "app/document/message_box.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>

#include "app/files/message_text.h"

namespace orv::doc {

using namespace orv::files;

void WriteToStderr(const QString& text) noexcept {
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

QString CaughtExceptionText() noexcept {
    try {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            return QCoreApplication::translate("Document", "Not enough memory");
        } catch (const std::exception& error) {
            return MessageText(error.what());
        } catch (...) {
            return QCoreApplication::translate("Document", "Unknown exception!");
        }
    } catch (...) {
        // Making the text failed: a literal needs no memory.
        return QCoreApplication::translate("Document", "Not enough memory to show the message");
    }
}

}  // namespace orv::doc
