// orv_gui: the desktop contact book.

#include <QApplication>

#include "app/gui/app.h"
#include "app/gui/icons.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv_gui"));
    QApplication::setDesktopFileName(QStringLiteral("orv_gui"));
    QApplication::setWindowIcon(AppIcon());

    CApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) return 1;
    return QApplication::exec();
}
