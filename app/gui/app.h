// SPDX-License-Identifier: MIT
#pragma once
// The application object: puts the program together (document manager,
// frame, view) at start-up, processes the command line, and carries out
// the commands that belong to the program rather than to the document or
// the view: About, Keyboard Shortcuts and Print Setup.

#include <QObject>
#include <QStringList>

#include <memory>

#include "app/gui/app_printer.h"
#include "app/gui/lock_keys.h"

namespace orv::gui {

class CAppDocManager;
class CAppView;
class CMainFrame;
class CSidePanes;
class IUserPrompts;

class CApp : public QObject {
    Q_OBJECT

public:
    // Everything the program asks or tells the user goes to `prompts`; the
    // lock-key panes read `lockStates`.
    explicit CApp(IUserPrompts& prompts, LockStateSource lockStates = QueryLockStates);
    ~CApp() override;

    // Recent files, document manager, frame and view, then the command
    // line: no argument makes a new document, the first argument is the book
    // to open, of whichever kind it is (a file of vCards too). False when
    // that fails; there is no frame then.
    bool InitInstance(const QStringList& arguments);

    CAppDocManager& GetDocManager() { return *m_pDocManager; }
    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CAppView* GetView() const { return m_pView; }
    CSidePanes* GetPanes() const { return m_pPanes; }
    // The printer every print command uses.
    CAppPrinter& GetPrinter() { return m_printer; }

private:
    void CreateFrame();
    // Shows the frame where the user left it.
    void ShowFrame();
    void UpdateRecentFileMenu();
    void OnAppAbout();
    void OnHelpKeyboard();
    void OnFilePrintSetup();

    IUserPrompts& m_prompts;
    LockStateSource m_lockStates;
    CAppPrinter m_printer;
    std::unique_ptr<CAppDocManager> m_pDocManager;
    // Destroyed before the document manager, whose document the view shows.
    std::unique_ptr<CMainFrame> m_pFrame;
    CAppView* m_pView = nullptr;
    CSidePanes* m_pPanes = nullptr;  // the frame's
};

}  // namespace orv::gui
