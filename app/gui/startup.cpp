#include "app/gui/startup.h"

#include <QMimeDatabase>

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

StartFile HowToStartWith(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return type.inherits(QStringLiteral("text/vcard")) ? StartFile::ImportCards : StartFile::OpenBook;
}

}  // namespace orv::gui
