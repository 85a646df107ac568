#include "app/gui/dlg_edit.h"

#include "app/gui/resource.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDlgEdit::CDlgEdit(const QString& title, QWidget* parent) : CDialog(IDD_EDITOR, parent), m_strTitle(title) {
    setWindowTitle(QStringLiteral("Editor"));

    // Tab order as in the dialog template: the buttons come first.
    AddOkCancel();
    auto* first = new QLineEdit(this);
    auto* last = new QLineEdit(this);
    auto* email = new QLineEdit(this);
    AddControl(IDC_FIRST, first);
    AddControl(IDC_LAST, last);
    AddControl(IDC_EMAIL, email);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("First"), this), 0, 0);
    fields->addWidget(first, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Last"), this), 1, 0);
    fields->addWidget(last, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Email"), this), 2, 0);
    fields->addWidget(email, 2, 1);
    fields->setColumnMinimumWidth(1, DialogUnits(106, 14).width());
    LayOutBesideButtons(fields);
    SetTemplateSize(214, 68);
}

void CDlgEdit::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FIRST, m_strFirst);
    DDX_Text(pDX, IDC_LAST, m_strLast);
    DDX_Text(pDX, IDC_EMAIL, m_strEmail);
}

bool CDlgEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    setWindowTitle(m_strTitle);
    return true;
}
