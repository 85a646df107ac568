// SPDX-License-Identifier: MIT
#pragma once
// How far off a day is, as the card and the upcoming birthdays say it:
// "today", "tomorrow", "in 5 days".

#include <QString>

namespace orv::gui {

QString DaysToGoText(int days);

}  // namespace orv::gui
