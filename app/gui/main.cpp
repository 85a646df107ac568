// orv_gui: the desktop contact book.

#include <QApplication>

#include <csignal>

#include "app/gui/app.h"
#include "app/gui/icons.h"
#include "app/gui/qt_prompts.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit a save fails with EFBIG instead of killing the program
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv_gui"));
    QApplication::setDesktopFileName(QStringLiteral("orv_gui"));
    QApplication::setWindowIcon(AppIcon());

    CQtPrompts prompts;
    CApp app(prompts);
    if (!app.InitInstance(QApplication::arguments().mid(1))) return 1;
    return QApplication::exec();
}
