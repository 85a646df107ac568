#include "app/gui/dlg_edit.h"

#include "app/gui/resource.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDlgEdit::CDlgEdit(const QString& title, QWidget* parent)
    : CDialog(IDD_EDITOR, parent), m_strTitle(title), m_editFirst(new QLineEdit(this)), m_editLast(new QLineEdit(this)),
      m_editEmail(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Editor"));
    AddOkCancel();
    // As in the dialog template, the buttons come first.
    SetTabOrder({m_btnOk, m_btnCancel, m_editFirst, m_editLast, m_editEmail});

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("First"), this), 0, 0);
    fields->addWidget(m_editFirst, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Last"), this), 1, 0);
    fields->addWidget(m_editLast, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Email"), this), 2, 0);
    fields->addWidget(m_editEmail, 2, 1);
    fields->setColumnMinimumWidth(1, DialogUnits(106, 14).width());
    LayOutBesideButtons(fields);
    SetTemplateSize(214, 68);
}

void CDlgEdit::Load() {
    m_editFirst->setText(m_strFirst);
    m_editLast->setText(m_strLast);
    m_editEmail->setText(m_strEmail);
}

void CDlgEdit::Store() {
    m_strFirst = m_editFirst->text();
    m_strLast = m_editLast->text();
    m_strEmail = m_editEmail->text();
}

void CDlgEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowTitle(m_strTitle);
}
