// SPDX-License-Identifier: MIT
#include "app/gui/name_collation.h"

namespace orv::gui {

// Builds a collator that ignores case and compares runs of digits as numbers, so "Box 9" sorts
// before "Box 10".
QCollator NameCollator(const QLocale& locale) {
    const bool noLanguage = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
    QCollator collator(noLanguage ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

}  // namespace orv::gui
