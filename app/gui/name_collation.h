// SPDX-License-Identifier: MIT
#pragma once
// How the names of contacts sort: as the user's language sorts them, case
// not counting and numbers by their value. A locale without a language (C,
// POSIX) would compare code points and put every accented letter after Z;
// it sorts by the root collation of Unicode instead (through English),
// where "Émile" comes before "Zoë" and "Ångström" with the A's.

#include <QCollator>
#include <QLocale>

namespace orv::gui {

QCollator NameCollator(const QLocale& locale = QLocale());

}  // namespace orv::gui
