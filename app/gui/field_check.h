#pragma once
// Texts typed into a dialog that the file could not hold are refused where
// they are typed, before any command runs.

#include <string_view>

#include "model/field_limits.h"

class QWidget;

namespace orv::gui {

class IUserPrompts;

// True when the text, as it will be stored, fits in the field. Otherwise
// shows the message naming the field and its limit, puts the focus on
// `control` and returns false.
bool TextFits(IUserPrompts& prompts, orv::Field field, std::string_view bytes, QWidget* control);

}  // namespace orv::gui
