#include "app/gui/about_dlg.h"

#include "app/gui/icons.h"
#include "app/gui/resource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(IDD_ABOUTBOX, parent) {
    setWindowTitle(QStringLiteral("About orv_gui"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(AppIcon().pixmap(32, 32));
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("version"));
    text->setTextFormat(Qt::PlainText);
    text->setText(QStringLiteral("orv_gui Version 1.0"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    AddControl(IDOK, ok);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addSpacing(DialogUnits(8, 0).width());
    layout->addWidget(text, 1, Qt::AlignTop);
    layout->addLayout(buttons);
    SetTemplateSize(235, 55);
}
