// SPDX-License-Identifier: MIT
// orv_gui: the desktop contact book.

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/gui/app.h"
#include "app/gui/icons.h"
#include "app/gui/main_frame.h"
#include "app/gui/qt_prompts.h"
#include "app/gui/resource.h"
#include "app/gui/startup.h"
#include "app/gui/strings.h"
#include "app/gui/translations.h"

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

// The options besides Qt's own (-platform, -style, ...), which QApplication
// takes out of argv itself.
struct CommandLine {
    QCommandLineParser parser;

    CommandLine() {
        parser.addVersionOption();
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine",
            "The desktop contact book: opens BOOK, an orv contact file, a file of\n"
            "vCards or a vdir folder, or the book it had open last. Qt's own options\n"
            "(-platform, -style, -reverse, ...) are read as well."));
        parser.addPositionalArgument(QStringLiteral("book"),
                                     QCoreApplication::translate("CommandLine", "The book to open."),
                                     QCoreApplication::translate("CommandLine", "[BOOK]"));
        parser.addHelpOption();
    }
};

// --help and --version need no display, so they are answered before the
// window system is reached.
std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            asked = asked || std::strcmp(argv[i], option) == 0;
    if (!asked) return std::nullopt;
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orv"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    // In the user's language, with Qt's own words for the options.
    InstallTranslations(core, MessagesLocale(), TranslationFolders());
    CommandLine line;
    line.parser.process(core);  // prints the help, or what is wrong, and ends the process
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SetUpProcess();
    if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv_gui"));
    // Qt puts it after the title of every window that does not end with it.
    QApplication::setApplicationDisplayName(LoadString(AFX_IDS_APP_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orv_gui"));
    QApplication::setWindowIcon(AppIcon());
    InstallTranslations(application, MessagesLocale(), TranslationFolders());
    CommandLine line;
    if (!line.parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "orv_gui: %s\nTry 'orv_gui --help'.\n", qPrintable(line.parser.errorText()));
        return 2;
    }

    CQtPrompts prompts;
    CApp app(prompts);
    if (!app.InitInstance(FileArguments(argc, argv))) return 1;
    if (qEnvironmentVariableIsSet("ORV_GUI_QUIT_AFTER_SHOW"))
        QuitAfterShow(app, sinceMain, qEnvironmentVariable("ORV_GUI_QUIT_AFTER_SHOW") == QLatin1String("close"));
    return QApplication::exec();
}
