// SPDX-License-Identifier: MIT
#pragma once
// The program's modal dialogs: laid out with Qt's layouts, at least as large
// as their dialog templates (measured in dialog units) where the screen
// allows, and resizable down to what their layouts need, with their values
// in plain members that go into the controls before the dialog shows and
// come back out of them when it is closed with OK.

#include <QDialog>
#include <QSize>

#include <initializer_list>

class QLayout;
class QPushButton;
class QScrollArea;

namespace orv::gui {

class IUserPrompts;

class CDialog : public QDialog {
    Q_OBJECT

public:
    // Puts the members into the controls, lets the user work the dialog
    // through `prompts`, and after OK takes the controls back into the
    // members. An OK that Validate refuses leaves the dialog open. Returns
    // IDOK or IDCANCEL.
    int DoModal(IUserPrompts& prompts);

    // The dialog template this dialog was made from.
    int GetTemplateID() const { return m_nIDTemplate; }

    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;  // null in dialogs without one

protected:
    CDialog(int nIDTemplate, QWidget* parent);

    // Members into controls, and controls into members.
    virtual void Load() {}
    virtual void Store() {}
    // Whether the controls hold what OK may take. When not, the reason has
    // been shown through `prompts` and the focus is on the control to mend.
    virtual bool Validate(IUserPrompts& prompts) {
        (void)prompts;
        return true;
    }
    // OK closes the dialog only once Validate agrees.
    void accept() override;
    // Where the dialog's own questions and dialogs go while DoModal runs.
    IUserPrompts* Prompts() const { return m_pPrompts; }
    // Sizes the dialog to fit its screen, loads the controls and gives the
    // focus to the first control in the tab order.
    virtual void OnInitDialog();

    // The default "OK" and the "Cancel" button.
    void AddOkCancel();
    // The editors' arrangement: the fields, and beside them the two buttons
    // in a column at the top.
    void LayOutBesideButtons(QLayout* fields);
    // Fields that can outgrow a small screen, in an area that scrolls when
    // the dialog is smaller than they would like; for LayOutBesideButtons.
    // The area asks for the whole of their size and needs their width.
    QLayout* Scrolling(QLayout* fields);
    // The order in which Tab moves through the controls, as the template
    // lists them; controls that take no focus from Tab are left out.
    void SetTabOrder(std::initializer_list<QWidget*> controls);
    // Width and height of a dialog-unit rectangle in pixels of the dialog's
    // font, as dialog templates are measured.
    QSize DialogUnits(int cx, int cy) const;
    // The template's size in dialog units: the dialog opens at least this
    // large when its screen has the room.
    void SetTemplateSize(int cx, int cy) { m_templateSize = QSize(cx, cy); }

private:
    int m_nIDTemplate;
    IUserPrompts* m_pPrompts = nullptr;  // while DoModal runs
    QSize m_templateSize;
    QWidget* m_pFirstTabStop = nullptr;
};

}  // namespace orv::gui
