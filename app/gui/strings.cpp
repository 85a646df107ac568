// SPDX-License-Identifier: MIT
#include "app/gui/strings.h"

#include "app/gui/resource.h"

#include <QCoreApplication>

namespace orv::gui {

QString LoadString(int id) {
    switch (id) {
        // The display name: what the desktop entry and every title call the program.
        case AFX_IDS_APP_TITLE: return QStringLiteral("orv");
        case AFX_IDS_IDLEMESSAGE: return QCoreApplication::translate("Strings", "Ready");
        // The first pane is as wide as this text, which it never shows.
        case ID_STATUS: return QCoreApplication::translate("Strings", "Status message Status message Status message");
        case ID_INDICATOR_CAPS: return QCoreApplication::translate("Strings", "CAP");
        case ID_INDICATOR_NUM: return QCoreApplication::translate("Strings", "NUM");
        case ID_INDICATOR_SCRL: return QCoreApplication::translate("Strings", "SCRL");
        default: return QString();
    }
}

}  // namespace orv::gui
