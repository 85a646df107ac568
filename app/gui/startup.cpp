#include "app/gui/startup.h"

#include "app/files/file_path.h"

#include <csignal>

using namespace orv::files;

namespace orv::gui {

void SetUpProcess() { std::signal(SIGXFSZ, SIG_IGN); }

QStringList FileArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << PathFromBytes(argv[i]);
    return arguments;
}

}  // namespace orv::gui
