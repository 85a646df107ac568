// SPDX-License-Identifier: MIT
#pragma once
// The model keeps texts as bytes. Files written by this program hold UTF-8;
// files from the Windows program hold Windows-1252. What is shown is decoded
// from the bytes by the rule for texts of no stated encoding
// (encoding/text_decoding.h) and never written back.

#include <QString>

#include <string_view>

#include "serialization/types.h"

namespace orv::files {

// UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252 (the bytes
// that code page leaves undefined are C1 controls, as in every decoding of
// the program).
QString BytesToDisplay(std::string_view bytes);

// What the user typed, as the model stores it: UTF-8.
orv::Bytes UserToBytes(const QString& text);

// A text the user may have edited: the stored bytes as they were when it
// still reads as they show (a Windows-1252 name is not rewritten as UTF-8
// because another field changed), otherwise what was typed.
orv::Bytes EditedBytes(std::string_view stored, const QString& shown);

}  // namespace orv::files
