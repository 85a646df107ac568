#include "app/gui/dialog.h"

#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::gui {

CDialog::CDialog(int nIDTemplate, QWidget* parent) : QDialog(parent), m_nIDTemplate(nIDTemplate) {
    setObjectName(QStringLiteral("dialog%1").arg(nIDTemplate));
}

int CDialog::DoModal(IUserPrompts& prompts) {
    OnInitDialog();
    m_pPrompts = &prompts;
    int result = IDCANCEL;
    // After a refused OK the user mends the field and tries again.
    while (prompts.RunModal(*this) == QDialog::Accepted) {
        if (Validate(prompts)) {
            Store();
            result = IDOK;
            break;
        }
    }
    m_pPrompts = nullptr;
    return result;
}

void CDialog::accept() {
    if (m_pPrompts && !Validate(*m_pPrompts)) return;
    QDialog::accept();
}

void CDialog::OnInitDialog() {
    ensurePolished();
    setFixedSize(sizeHint().expandedTo(DialogUnits(m_templateSize.width(), m_templateSize.height())));
    Load();
    if (m_pFirstTabStop) m_pFirstTabStop->setFocus(Qt::TabFocusReason);
}

void CDialog::AddOkCancel() {
    m_btnOk = new QPushButton(QCoreApplication::translate("Dialogs", "OK"), this);
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(QCoreApplication::translate("Dialogs", "Cancel"), this);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDialog::LayOutBesideButtons(QLayout* fields) {
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

void CDialog::SetTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* last = nullptr;
    for (QWidget* control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        if (last)
            setTabOrder(last, control);
        else
            m_pFirstTabStop = control;
        last = control;
    }
}

QSize CDialog::DialogUnits(int cx, int cy) const {
    const QFontMetrics fm(font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    const int baseY = fm.height();
    return QSize(cx * baseX / 4, cy * baseY / 8);
}

}  // namespace orv::gui
