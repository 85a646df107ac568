#pragma once
// Modal dialogs whose controls are exchanged with plain member values: the
// members go into the controls before the dialog shows, and come back out
// of them when it is closed with OK. Controls are found by number.

#include <QDialog>
#include <QString>

#include <functional>
#include <map>

#include "model/date_time.h"

class CDialog;

// Which way one exchange runs.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to members
};

// A line edit or multi-line edit and a text.
void DDX_Text(CDataExchange* pDX, int nIDC, QString& value);
// A drop-down list and a text. Into the control, the first item beginning
// with the text (ignoring case) is selected, and nothing changes when none
// does; out of it, the selected item's text, empty when none is selected.
void DDX_CBString(CDataExchange* pDX, int nIDC, QString& value);
// A calendar and a date. Into the control, a valid date becomes the selected
// day; out of it, the selected day at 00:00:00.
void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, orv::DateTime& value);

class CDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog and returns IDOK or IDCANCEL. Tests replace the part
    // that waits for the user: the runner gets the dialog with the members
    // already in its controls, may change the controls, and returns IDOK or
    // IDCANCEL; after IDOK the controls go back into the members.
    using ModalRunner = std::function<int(CDialog& dialog)>;
    // Installs a runner and returns the previous one; an empty runner waits
    // for the user.
    static ModalRunner SetModalRunner(ModalRunner runner);

    int DoModal();
    // Runs the exchange: true copies the controls into the members.
    bool UpdateData(bool saveAndValidate = true);

    // The control with that number, or null.
    QWidget* GetDlgItem(int nID) const;
    template <class T>
    T* GetDlgItemAs(int nID) const {
        return qobject_cast<T*>(GetDlgItem(nID));
    }

    // The dialog resource this dialog was made from.
    int GetTemplateID() const { return m_nIDTemplate; }

protected:
    // Without a parent the program's main window owns the dialog.
    CDialog(int nIDTemplate, QWidget* parent);

    virtual void DoDataExchange(CDataExchange* pDX);
    // Puts the members into the controls and gives the focus to the first
    // control in the tab order; true lets the default focus stand.
    virtual bool OnInitDialog();

    // Registers a control under its number and appends it to the tab order.
    void AddControl(int nID, QWidget* control);
    // The default "OK" and the "Cancel" button as IDOK and IDCANCEL, added
    // to the tab order where the template has them.
    void AddOkCancel();
    // The editors' arrangement: the fields, and beside them the two buttons
    // in a column at the top.
    void LayOutBesideButtons(QLayout* fields);
    // Width and height of a dialog-unit rectangle in pixels of the dialog's
    // font, as dialog templates are measured.
    QSize DialogUnits(int cx, int cy) const;
    // The template's size in dialog units: the dialog is never smaller, and
    // like a modal frame it cannot be resized.
    void SetTemplateSize(int cx, int cy) { m_templateSize = QSize(cx, cy); }

private:
    int m_nIDTemplate;
    QSize m_templateSize;
    std::map<int, QWidget*> m_controls;
    QWidget* m_pLastTabStop = nullptr;
    QWidget* m_pFirstTabStop = nullptr;
};

// Qt's own dialogs (printing, print preview, page setup) run through this;
// tests replace it. Returns QDialog::Accepted or QDialog::Rejected.
using QtDialogRunner = std::function<int(QDialog& dialog)>;
QtDialogRunner SetQtDialogRunner(QtDialogRunner runner);
int RunQtDialog(QDialog& dialog);

// The window that owns dialogs and message boxes; set by the application.
QWidget* AfxGetMainWnd();
void AfxSetMainWnd(QWidget* window);
