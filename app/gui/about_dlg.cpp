// SPDX-License-Identifier: MIT
#include "app/gui/about_dlg.h"

#include "app/gui/icons.h"
#include "app/gui/resource.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::gui {

// The constructor builds the whole box: icon on the left, version text taking the spare width, OK
// on the right. OK goes straight to QDialog::accept, so the class needs no handler of its own.
CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(IDD_ABOUTBOX, parent) {
    setWindowTitle(QCoreApplication::translate("Dialogs", "About orv_gui"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(AppIcon().pixmap(32, 32));
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("version"));
    // Plain text keeps a translation with markup characters from being drawn as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setText(QCoreApplication::translate("Dialogs", "orv_gui Version 1.0"));
    m_btnOk = new QPushButton(QCoreApplication::translate("Dialogs", "OK"), this);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    SetTabOrder({m_btnOk});

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_btnOk);
    // The stretch takes the spare height, which holds OK at the top.
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addSpacing(DialogUnits(8, 0).width());
    layout->addWidget(text, 1, Qt::AlignTop);
    layout->addLayout(buttons);
    SetTemplateSize(235, 55);
}

}  // namespace orv::gui
