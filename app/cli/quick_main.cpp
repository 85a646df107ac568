// SPDX-License-Identifier: MIT
// orv, the command-line tool. The commands run in the full tool (orv-tool,
// beside this program in a build and in ../libexec/orv when installed),
// which works through the document layer and loads Qt and the libraries of
// its GUI module: several milliseconds before it does anything. A mail
// client runs `orv email` at every completion, so that query is answered
// here, from the bytes of a book laid out as this program writes it, with
// nothing loaded but the C and C++ libraries. Every other command, and a
// query this cannot answer alone (another layout, a wrong call, a file that
// cannot be read), runs the full tool in this process's place. So does a
// query whose answer cannot be written when messages are not English: only
// the full tool has their translations.

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/email_query.h"
#include "app/cli/error_text.h"
#include "app/cli/mapped_file.h"
#include "app/cli/message_language.h"
#include "model/registrations.h"

namespace {

[[noreturn]] void RunTool(char** argv);

// Written whole, or the status says it was not (as the full tool does).
int Written(const std::string& text, int status, char** argv) {
    errno = 0;
    int failure = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) failure = errno != 0 ? errno : EIO;
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::ferror(stdout) != 0) && failure == 0) failure = errno != 0 ? errno : EIO;
    if (failure != 0 && !orv::cli::MessagesInEnglish(orv::cli::ProcessEnvironment)) RunTool(argv);
    if (failure != 0) {
        const std::string message = "orv: cannot write to standard output: " + orv::cli::ErrorText(failure) + "\n";
        std::fwrite(message.data(), 1, message.size(), stderr);
    }
    const bool errFailed = std::fflush(stderr) != 0 || std::ferror(stderr) != 0;
    if (status == 0 && (failure != 0 || errFailed)) return 1;
    return failure != 0 ? 1 : status;
}

std::optional<int> QuickEmail(int argc, char** argv) {
    const std::vector<std::string> args(argv + 2, argv + argc);
    orv::cli::Message wrong;  // the full tool says it
    const std::optional<orv::cli::EmailCall> call = orv::cli::ReadEmailCall(args, wrong);
    if (!call) return std::nullopt;
    const orv::cli::EmailQuery query(call->query);
    std::optional<orv::ContactBook> candidates;
    {
        const orv::cli::MappedFile file(call->book);
        if (!file.Mapped()) return std::nullopt;
        orv::register_model_classes();
        try {
            candidates = orv::cli::ReadCandidates(file.View(), query);
        } catch (...) {
            return std::nullopt;  // the full tool reads the whole book and says what is wrong
        }
    }
    if (!candidates) return std::nullopt;
    const std::vector<orv::cli::EmailMatch> matches = orv::cli::FindAddresses(*candidates, query, call->category);
    return Written(orv::cli::EmailAnswer(matches, call->parsable, call->firstLine), matches.empty() ? 1 : 0, argv);
}

// The full tool beside this program, or where it is installed.
[[noreturn]] void RunTool(char** argv) {
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    std::string tried;
    int reason = 0;
    for (const std::string& tool : {folder + "orv-tool", folder + ORV_TOOL_FROM_BINDIR}) {
        execv(tool.c_str(), argv);
        if (reason == 0 || errno != ENOENT) reason = errno;
        tried = tool;
    }
    const std::string message = "orv: cannot run " + tried + ": " + orv::cli::ErrorText(reason) + "\n";
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // As the full tool's QCoreApplication does, so that system error texts agree.
    std::setlocale(LC_ALL, "");
    if (argc > 1 && std::strcmp(argv[1], "email") == 0)
        if (const std::optional<int> status = QuickEmail(argc, argv)) return *status;
    RunTool(argv);
}
