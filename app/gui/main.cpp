// orv_gui: the desktop contact book.

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

#include "app/gui/app.h"
#include "app/gui/icons.h"
#include "app/gui/main_frame.h"
#include "app/gui/qt_prompts.h"
#include "app/gui/resource.h"
#include "app/gui/startup.h"
#include "app/gui/strings.h"

using namespace orv::gui;

namespace {

// With ORV_GUI_QUIT_AFTER_SHOW set, the program reports once its window has
// drawn what it opened, then quits: how benchmarks time a start from the
// outside. The line holds the wall clock (ms since the epoch), the time
// since main began and the resident memory at that moment. Set to "close",
// it closes the window as a user does instead, and says when: how a test
// times the way from the close to the end of the process.
void QuitAfterShow(CApp& app, const QElapsedTimer& sinceMain, bool close) {
    QTimer::singleShot(0, [&app, &sinceMain, close] {
        if (CMainFrame* frame = app.GetMainFrame()) frame->repaint();
        QFile status(QStringLiteral("/proc/self/status"));
        QByteArray memory;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:") || line.startsWith("VmHWM:")) memory += ' ' + line.simplified();
        std::printf("shown at %lld ms, %lld ms after main;%s\n",
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                    static_cast<long long>(sinceMain.elapsed()), memory.constData());
        std::fflush(stdout);
        if (!close) {
            QApplication::exit(0);
            return;
        }
        CMainFrame* frame = app.GetMainFrame();
        std::printf("closing at %lld ms\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        if (frame) frame->close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    SetUpProcess();
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv_gui"));
    // Qt puts it after the title of every window that does not end with it.
    QApplication::setApplicationDisplayName(LoadString(AFX_IDS_APP_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orv_gui"));
    QApplication::setWindowIcon(AppIcon());

    CQtPrompts prompts;
    CApp app(prompts);
    if (!app.InitInstance(FileArguments(argc, argv))) return 1;
    if (qEnvironmentVariableIsSet("ORV_GUI_QUIT_AFTER_SHOW"))
        QuitAfterShow(app, sinceMain, qEnvironmentVariable("ORV_GUI_QUIT_AFTER_SHOW") == QLatin1String("close"));
    return QApplication::exec();
}
