// SPDX-License-Identifier: MIT
#include "app/cli/cli_support.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cerrno>

#include "app/files/file_path.h"

using namespace orv::files;

namespace orv::cli {

// Gives the commands checked output and strict parsing of their arguments. WriteOut keeps the
// first failed write in StdoutFailure and goes on; ResultWritten later flushes standard output,
// which can bring up an error the buffer had hidden, and reports either one. The parsers of ids
// and dates return nullopt for malformed input instead of a partial value.
int StdoutFailure = 0;

void WriteOut(std::string_view bytes) {
    // Cleared so that an error left by an earlier call is not taken for this one; EIO stands in
    // when the failed write sets none.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() && StdoutFailure == 0)
        StdoutFailure = errno != 0 ? errno : EIO;
}

void WriteErr(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stderr); }

int FlushFailure(std::FILE* stream, int earlier) {
    errno = 0;
    const bool failed = std::fflush(stream) != 0 || std::ferror(stream) != 0;
    // The earlier error wins because it is the cause, but the stream has been flushed by then in
    // either case.
    if (earlier != 0) return earlier;
    return failed ? (errno != 0 ? errno : EIO) : 0;
}

std::string ReasonText(int code) { return qt_error_string(code).toStdString(); }

bool ResultWritten(const std::string& saved, const std::string& result) {
    const int failure = FlushFailure(stdout, StdoutFailure);
    if (failure == 0) return true;
    // Being nonzero, it also keeps WriteOut from recording a later error.
    StdoutFailure = -1;  // reported here
    WriteErr("orv: " +
             Filled(QCoreApplication::translate("Output", "%1, but %2 cannot be written to standard output: %3"),
                    {saved, result, ReasonText(failure)}) +
             "\n");
    return false;
}

int UsageError(std::string_view reason) {
    WriteErr("orv: ");
    WriteErr(reason);
    WriteErr("\n" + Utf8(QCoreApplication::translate("Usage", "Try 'orv --help' (or 'orv help COMMAND').")) + "\n");
    return ExitUsage;
}

int UsageError(const QString& reason) { return UsageError(Utf8(reason)); }

QString PathArgument(const std::string& argument) { return PathFromBytes(QByteArray::fromStdString(argument)); }

std::string ShownPath(const std::string& argument) {
    return DisplayPath(PathArgument(argument)).toUtf8().toStdString();
}

std::optional<quint32> ParseId(const std::string& text) {
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum; the range test
    // below then turns away 4294967296. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return std::nullopt;
    quint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<quint64>(c - '0');
    }
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<QDate> ParseDate(const std::string& text) {
    // The length is tested first, which makes each fixed index below valid.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    // Digits in the right places are not enough: 2023-02-29 gets this far and is refused here.
    if (!year || !month || !day || !QDate::isValid(*year, *month, *day)) return std::nullopt;
    return QDate(*year, *month, *day);
}

}  // namespace orv::cli
