#include "app/gui/field_check.h"

#include "app/files/text_codec.h"
#include "app/gui/user_prompts.h"

#include <QWidget>

using namespace orv::files;

namespace orv::gui {

bool TextFits(IUserPrompts& prompts, orv::Field field, const QString& text, QWidget* control) {
    if (orv::check_field(field, UserToBytes(text)).fits) return true;
    prompts.ShowMessage(QString::fromStdString(orv::field_too_long_message(field)));
    if (control) control->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace orv::gui
