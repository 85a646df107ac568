// SPDX-License-Identifier: MIT
#pragma once
// Texts typed into a dialog: one that the file could not hold is refused
// where it is typed, before any command runs; an e-mail address or a phone
// number that does not look like one is only pointed out, since people keep
// odd data.

#include <QString>

#include <string_view>

#include "model/field_limits.h"

class QWidget;

namespace orv::gui {

class IUserPrompts;

// True when the text, as it will be stored, fits in the field. Otherwise
// shows the message naming the field and its limit (TooLongMessage), puts
// the focus on `control` and returns false.
bool TextFits(IUserPrompts& prompts, orv::Field field, std::string_view bytes, QWidget* control);

// "The first name is too long: at most 16,144 characters fit in the file
// (...)", in words: the limit counts bytes of UTF-8, which is characters for
// plain letters and digits.
QString TooLongMessage(orv::Field field);

// name@example.org: one @ between a name and a domain with a dot, no spaces.
bool LooksLikeEmail(const QString& text);
// Digits (three at least) with the signs phone numbers are written with,
// "+44 (0)20 7946-0958", and an extension ("x 12", "ext. 12").
bool LooksLikePhoneNumber(const QString& text);

}  // namespace orv::gui
