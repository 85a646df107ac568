// SPDX-License-Identifier: MIT
#include "app/gui/dialog.h"

#include "app/gui/resource.h"
#include "app/gui/screen_room.h"
#include "app/gui/user_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::gui {

namespace {

// Scrolls fields that do not fit. Its size hint is all of theirs, so that
// the dialog opens showing everything the screen has room for; it needs
// their full width (nothing scrolls sideways) and a few lines of height.
class CFieldsArea : public QScrollArea {
public:
    explicit CFieldsArea(QWidget* parent) : QScrollArea(parent) {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The fields take the focus, not the area.
        setFocusPolicy(Qt::NoFocus);
        // A field given the focus comes into view, by Tab, by its mnemonic
        // or by a check that refused it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
        });
    }

    QSize sizeHint() const override { return Frame(widget() ? widget()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override {
        const QSize fields = widget() ? widget()->minimumSizeHint() : QSize();
        return Frame(QSize(fields.width(), std::min(fields.height(), 8 * fontMetrics().height())));
    }

private:
    QSize Frame(QSize inner) const {
        const int frame = 2 * frameWidth();
        return QSize(inner.width() + frame + verticalScrollBar()->sizeHint().width(), inner.height() + frame);
    }
};

}  // namespace

CDialog::CDialog(int nIDTemplate, QWidget* parent) : QDialog(parent), m_nIDTemplate(nIDTemplate) {
    setObjectName(QStringLiteral("dialog%1").arg(nIDTemplate));
}

int CDialog::DoModal(IUserPrompts& prompts) {
    OnInitDialog();
    m_pPrompts = &prompts;
    int result = IDCANCEL;
    // After a refused OK the user mends the field and tries again.
    while (prompts.RunModal(*this) == QDialog::Accepted) {
        // Asked again although accept() asks too, so that an Accepted result that came another way
        // cannot store refused values.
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
    // Resizable down to what the layout needs, and opened as large as the
    // template and the fields ask for, within the screen it shows on.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QSize room = RoomOn(owner ? owner->screen() : screen());
    setSizeGripEnabled(true);
    setMinimumSize(minimumSizeHint().boundedTo(room));
    resize(sizeHint().expandedTo(DialogUnits(m_templateSize.width(), m_templateSize.height())).boundedTo(room));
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

QLayout* CDialog::Scrolling(QLayout* fields) {
    auto* inner = new QWidget;
    inner->setLayout(fields);
    // The fields keep the height they ask for, and the area scrolls, rather
    // than lists being squeezed to a row or two.
    inner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    fields->setContentsMargins(0, 0, 0, 0);
    auto* area = new CFieldsArea(this);
    area->setWidget(inner);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return layout;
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
    // Average letter width, rounded: 364 pixels for the 52 letters give 14 a pair, then 15 / 2 =
    // 7, so 160 units become 160 * 7 / 4 = 280 pixels.
    const int baseX = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    const int baseY = fm.height();
    return QSize(cx * baseX / 4, cy * baseY / 8);
}

}  // namespace orv::gui
