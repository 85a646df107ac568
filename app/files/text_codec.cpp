// SPDX-License-Identifier: MIT
#include "app/files/text_codec.h"

#include <QByteArray>

#include "encoding/single_byte.h"
#include "encoding/utf8.h"

namespace orv::files {

namespace {

// Every Windows-1252 character is in the Basic Multilingual Plane: one
// QChar a byte.
QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // The unsigned type keeps bytes from 0x80 up from turning negative where char is signed.
    for (unsigned char b : bytes) *out++ = QChar(static_cast<char16_t>(encoding::windows_1252_code_point(b)));
    return text;
}

}  // namespace

QString BytesToDisplay(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    // ASCII reads the same in all three encodings, so this shortcut does not change the result.
    if (encoding::is_ascii(bytes)) return QString::fromLatin1(bytes.data(), size);
    if (encoding::is_valid_utf8(bytes)) return QString::fromUtf8(bytes.data(), size);
    return FromWindows1252(bytes);
}

orv::Bytes UserToBytes(const QString& text) { return text.toUtf8().toStdString(); }

// Text that was not changed keeps its stored bytes: a Windows-1252 E9 shown as "é" stays E9, where
// encoding it again would give C3 A9.
orv::Bytes EditedBytes(std::string_view stored, const QString& shown) {
    if (BytesToDisplay(stored) == shown) return orv::Bytes(stored);
    return UserToBytes(shown);
}

}  // namespace orv::files
