// SPDX-License-Identifier: MIT
#include "app/gui/days_to_go.h"

#include <QCoreApplication>

namespace orv::gui {

// Words a count of days: 0 gives "today", 1 "tomorrow", and any other number, say 5, "in 5 days".
QString DaysToGoText(int days) {
    if (days == 0) return QCoreApplication::translate("DaysToGo", "today");
    if (days == 1) return QCoreApplication::translate("DaysToGo", "tomorrow");
    return QCoreApplication::translate("DaysToGo", "in %1 days").arg(days);
}

}  // namespace orv::gui
