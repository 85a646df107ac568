#pragma once
// The document/view plumbing of a single-document program: a template that
// makes the one document, its frame and its view and reuses them for every
// New and Open; the document's own commands (Save, Save As, the status
// pane); and the program's document manager with its XML file dialogs.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/gui/cmd_target.h"
#include "app/gui/strings.h"
#include "app/gui/user_prompts.h"

class CAppDoc;
class CAppView;
class CDocument;
class CMainFrame;
class CAppDocManager;
class CAppPrinter;

// The commands a document handles, for the document of the template.
class CDocCommands : public CCmdTarget {
public:
    CDocCommands(CAppDoc& doc, CAppDocManager& manager, IUserPrompts& prompts);

    // Asks "Save changes to <title>?" when the document is modified. False
    // when the user cancels or the save fails.
    bool SaveModified();
    // Save: under the document's path, or Save As when it has none or the
    // file cannot be written.
    bool DoFileSave();
    // Save As: asks for a name, then saves under it.
    bool DoSaveAs();

private:
    CAppDoc& m_doc;
    CAppDocManager& m_manager;
    IUserPrompts& m_prompts;
};

class CSingleDocTemplate {
public:
    // How well a file suits this template.
    enum Confidence {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

    CSingleDocTemplate(int nIDResource, CAppDocManager& manager, IUserPrompts& prompts, CAppPrinter& printer);
    ~CSingleDocTemplate();

    QString GetDocString(DocStringIndex index) const;
    Confidence MatchDocType(const QString& path, CDocument*& match) const;

    // An empty path makes a new document. The first call makes document,
    // frame and view; later calls ask to save changes and reuse them. Null
    // when the user cancelled or the file could not be opened.
    CDocument* OpenDocumentFile(const QString& path, bool makeVisible = true);

    CAppDoc* GetDocument() const { return m_pOnlyDoc.get(); }
    CMainFrame* GetFrame() const { return m_pFrame.get(); }
    CAppView* GetView() const { return m_pView; }
    CDocCommands* GetDocCommands() const { return m_pDocCommands.get(); }
    // Whether the last OpenDocumentFile gave null because the user cancelled
    // at "Save changes?".
    bool WasCancelled() const { return m_bCancelled; }

    // Called when the frame appears, for the application's main window.
    std::function<void(CMainFrame*)> onFrameCreated;
    // Called when the document belongs to another file now.
    std::function<void(const QString& path)> onFileUsed;

private:
    bool CreateDocAndFrame();
    void DestroyDocAndFrame();
    void InitialUpdateFrame(bool makeVisible);

    int m_nIDResource;
    QString m_strDocStrings;
    CAppDocManager& m_manager;
    IUserPrompts& m_prompts;
    CAppPrinter& m_printer;
    // The frame goes before the document: its view still refers to it.
    std::unique_ptr<CAppDoc> m_pOnlyDoc;
    std::unique_ptr<CDocCommands> m_pDocCommands;
    std::unique_ptr<CMainFrame> m_pFrame;
    CAppView* m_pView = nullptr;
    bool m_bCancelled = false;
};

class CDocManager {
public:
    virtual ~CDocManager() = default;

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> tmpl);
    CSingleDocTemplate* GetTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }

    void OnFileNew();
    void OnFileOpen();
    virtual CDocument* OpenDocumentFile(const QString& path);
    // Asks for a file name; false when the user cancelled.
    virtual bool DoPromptFileName(QString& fileName, bool bOpenFileDialog) = 0;

protected:
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
};

class CAppDocManager : public CDocManager {
public:
    // `filter`: name|patterns| pairs ending in "||", patterns separated by
    // ";", as in "XML Files (*.xml)|*.xml;|All files (*.*)|*.*||".
    CAppDocManager(const QString& filter, IUserPrompts& prompts);

    CDocument* OpenDocumentFile(const QString& path) override;
    bool DoPromptFileName(QString& fileName, bool bOpenFileDialog) override;

    // The filter as Qt file dialog filters, one per name.
    QStringList QtFilters() const;
    // The request DoPromptFileName passes to the file dialog.
    FileDialogRequest MakeRequest(bool bOpenFileDialog) const;

    IUserPrompts& GetPrompts() const { return m_prompts; }

    QString m_strFilter;
    QString m_strDefExt;

private:
    IUserPrompts& m_prompts;
};

// The path from a command line or a file name: without a leading double
// quote and cut at the last one, made absolute.
QString CleanDocumentPath(const QString& path);
// Whether two paths name the same file.
bool SameFilePath(const QString& a, const QString& b);
