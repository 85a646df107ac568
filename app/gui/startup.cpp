// SPDX-License-Identifier: MIT
#include "app/gui/startup.h"

#include "app/files/file_path.h"

#include <csignal>
#include <cstring>

using namespace orv::files;

namespace orv::gui {

void SetUpProcess() { std::signal(SIGXFSZ, SIG_IGN); }

QStringList FileArguments(int argc, char** argv) {
    QStringList arguments;
    bool ended = false;  // by "--", before a name that begins with a dash
    for (int i = 1; i < argc; ++i) {
        if (!ended && std::strcmp(argv[i], "--") == 0)
            ended = true;
        else
            arguments << PathFromBytes(argv[i]);
    }
    return arguments;
}

}  // namespace orv::gui
