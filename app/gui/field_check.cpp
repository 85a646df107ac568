#include "app/gui/field_check.h"

#include "app/document/field_text.h"
#include "app/gui/user_prompts.h"

#include <QWidget>

namespace orv::gui {

bool TextFits(IUserPrompts& prompts, orv::Field field, std::string_view bytes, QWidget* control) {
    if (orv::check_field(field, bytes).fits) return true;
    prompts.ShowMessage(orv::doc::FieldTooLongText(field));
    if (control) control->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace orv::gui
