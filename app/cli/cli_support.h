// SPDX-License-Identifier: MIT
#pragma once
// What every command of orv shares: exit statuses, checked output, usage
// errors, file names from arguments and the escaping of texts for a
// terminal.

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/cli_language.h"
#include "app/cli/terminal_text.h"

namespace orv::cli {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// errno of the first write to standard output that failed, 0 while none
// has, -1 once it has been reported.
extern int StdoutFailure;

void WriteOut(std::string_view bytes);
void WriteErr(std::string_view bytes);

// Flushes the stream; 0 when everything written to it arrived, else the
// reason (`earlier` when a write already failed).
int FlushFailure(std::FILE* stream, int earlier);

std::string ReasonText(int code);

// After a change was saved: whether its result reached standard output. When
// it did not, says that the change was saved all the same.
bool ResultWritten(const std::string& saved, const std::string& result);

// "orv: <reason>" and where to find help, on standard error; returns ExitUsage.
int UsageError(std::string_view reason);
int UsageError(const QString& reason);

// The bytes of the argument name the file, whatever the locale (no UTF-8
// decoding that would replace bytes).
QString PathArgument(const std::string& argument);
std::string ShownPath(const std::string& argument);

// A whole number of at most 32 bits in decimal digits.
std::optional<quint32> ParseId(const std::string& text);

// YYYY-MM-DD naming a real day: what a calendar can hand over.
std::optional<QDate> ParseDate(const std::string& text);

}  // namespace orv::cli
