// orv_gui: the desktop contact book.

#include <QApplication>

#include "app/gui/app.h"
#include "app/gui/icons.h"
#include "app/gui/qt_prompts.h"
#include "app/gui/startup.h"

int main(int argc, char** argv) {
    SetUpProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv_gui"));
    QApplication::setDesktopFileName(QStringLiteral("orv_gui"));
    QApplication::setWindowIcon(AppIcon());

    CQtPrompts prompts;
    CApp app(prompts);
    if (!app.InitInstance(FileArguments(argc, argv))) return 1;
    return QApplication::exec();
}
