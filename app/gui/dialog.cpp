#include "app/gui/dialog.h"

#include "app/gui/resource.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

CDialog::ModalRunner& modalRunner() {
    static CDialog::ModalRunner runner;
    return runner;
}

QtDialogRunner& qtDialogRunner() {
    static QtDialogRunner runner;
    return runner;
}

QPointer<QWidget>& mainWnd() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

QWidget* AfxGetMainWnd() { return mainWnd(); }

void AfxSetMainWnd(QWidget* window) { mainWnd() = window; }

QtDialogRunner SetQtDialogRunner(QtDialogRunner runner) { return std::exchange(qtDialogRunner(), std::move(runner)); }

int RunQtDialog(QDialog& dialog) {
    if (const QtDialogRunner& runner = qtDialogRunner()) return runner(dialog);
    return dialog.exec();
}

CDialog::ModalRunner CDialog::SetModalRunner(ModalRunner runner) {
    return std::exchange(modalRunner(), std::move(runner));
}

CDialog::CDialog(int nIDTemplate, QWidget* parent)
    : QDialog(parent ? parent : AfxGetMainWnd()), m_nIDTemplate(nIDTemplate) {
    setObjectName(QStringLiteral("dialog%1").arg(nIDTemplate));
}

int CDialog::DoModal() {
    OnInitDialog();
    int result = IDCANCEL;
    if (const ModalRunner& runner = modalRunner()) {
        result = runner(*this);
    } else {
        result = exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    }
    if (result == IDOK) UpdateData(true);
    return result;
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnInitDialog() {
    ensurePolished();
    setFixedSize(sizeHint().expandedTo(DialogUnits(m_templateSize.width(), m_templateSize.height())));
    UpdateData(false);
    if (m_pFirstTabStop) m_pFirstTabStop->setFocus(Qt::TabFocusReason);
    return true;
}

QWidget* CDialog::GetDlgItem(int nID) const {
    const auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

void CDialog::AddControl(int nID, QWidget* control) {
    if (nID != 0) {
        m_controls[nID] = control;
        control->setProperty("dlgCtrlId", nID);
    }
    if (control->focusPolicy() & Qt::TabFocus) {
        if (m_pLastTabStop)
            setTabOrder(m_pLastTabStop, control);
        else
            m_pFirstTabStop = control;
        m_pLastTabStop = control;
    }
}

void CDialog::AddOkCancel() {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    AddControl(IDOK, ok);
    AddControl(IDCANCEL, cancel);
}

void CDialog::LayOutBesideButtons(QLayout* fields) {
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(GetDlgItem(IDOK));
    buttons->addWidget(GetDlgItem(IDCANCEL));
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

QSize CDialog::DialogUnits(int cx, int cy) const {
    const QFontMetrics fm(font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    const int baseY = fm.height();
    return QSize(cx * baseX / 4, cy * baseY / 8);
}

void DDX_Text(CDataExchange* pDX, int nIDC, QString& value) {
    QWidget* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (pDX->m_bSaveAndValidate)
            value = edit->text();
        else
            edit->setText(value);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        if (pDX->m_bSaveAndValidate)
            value = multi->toPlainText();
        else
            multi->setPlainText(value);
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, QString& value) {
    auto* combo = pDX->m_pDlgWnd->GetDlgItemAs<QComboBox>(nIDC);
    if (!combo) return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->currentIndex() >= 0 ? combo->currentText() : QString();
        return;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(value, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, orv::DateTime& value) {
    auto* calendar = pDX->m_pDlgWnd->GetDlgItemAs<QCalendarWidget>(nIDC);
    if (!calendar) return;
    if (pDX->m_bSaveAndValidate) {
        const QDate day = calendar->selectedDate();
        if (day.isValid()) value.set_date_time(day.year(), day.month(), day.day(), 0, 0, 0);
        return;
    }
    if (value.is_valid()) {
        const QDate day(value.year(), value.month(), value.day());
        calendar->setSelectedDate(day);
        calendar->setCurrentPage(day.year(), day.month());
    }
}
