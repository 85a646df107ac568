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

#include "app/cli/terminal_text.h"

namespace orv::cli {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

// The help text (main.cpp): a usage error ends with it.
extern const std::string_view usage_text;

// errno of the first write to standard output that failed, 0 while none
// has, -1 once it has been reported.
extern int stdout_failure;

void write_out(std::string_view bytes);
void write_err(std::string_view bytes);

// Flushes the stream; 0 when everything written to it arrived, else the
// reason (`earlier` when a write already failed).
int flush_failure(std::FILE* stream, int earlier);

std::string reason_text(int code);

// After a change was saved: whether its result reached standard output. When
// it did not, says that the change was saved all the same.
bool result_written(const std::string& saved, const std::string& result);

// "orv: <reason>", a blank line and the help, on standard error; returns exit_usage.
int usage_error(std::string_view reason);

// The bytes of the argument name the file, whatever the locale (no UTF-8
// decoding that would replace bytes).
QString path_argument(const std::string& argument);
std::string display_path(const std::string& argument);

// A whole number of at most 32 bits in decimal digits.
std::optional<quint32> parse_id(const std::string& text);

// YYYY-MM-DD naming a real day: what a calendar can hand over.
std::optional<QDate> parse_date(const std::string& text);

}  // namespace orv::cli
