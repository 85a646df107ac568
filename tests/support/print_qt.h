// SPDX-License-Identifier: MIT
#pragma once
// GoogleTest prints a QString as its text (and a QStringList as a list of
// texts) instead of the bytes of each QChar.

#include <QString>

#include <ostream>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << testing::PrintToString(text.toStdString()); }
