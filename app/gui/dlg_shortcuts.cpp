// SPDX-License-Identifier: MIT
#include "app/gui/dlg_shortcuts.h"

#include "app/gui/commands.h"
#include "app/gui/resource.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orv::gui {

namespace {

// "Save &As..." as the menu shows it: "Save As...", without the key after
// a tab that some texts carry.
QString ShownName(const char* text) {
    QString name = QString::fromLatin1(text).section(QLatin1Char('\t'), 0, 0);
    // A doubled ampersand stands for a literal one, so it is parked as a control character while
    // the single mnemonic marks are removed. "Cut && &Paste" thus becomes "Cut & Paste"; removing
    // the marks first would lose the literal one too.
    name.replace(QLatin1String("&&"), QLatin1String("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return name;
}

}  // namespace

// Purely informative, so there is no Load or Store here and the rows are filled once, in the
// constructor.
CShortcutsDlg::CShortcutsDlg(QWidget* parent) : CDialog(IDD_SHORTCUTS, parent), m_listKeys(new QTreeWidget(this)) {
    setWindowTitle(QCoreApplication::translate("ShortcutsDialog", "Keyboard Shortcuts"));
    m_listKeys->setRootIsDecorated(false);
    m_listKeys->setHeaderLabels({QCoreApplication::translate("ShortcutsDialog", "Command"), QCoreApplication::translate("ShortcutsDialog", "Keys")});
    m_listKeys->setAlternatingRowColors(true);
    for (const CommandDef& def : CommandTable()) {
        QStringList keys;
        // NativeText writes keys the way the platform does. A command without keys still gets a
        // row, with an empty second cell.
        for (const QKeySequence& key : def.keys) keys << key.toString(QKeySequence::NativeText);
        // Passing the tree as parent appends the row and gives the tree ownership of it.
        auto* row = new QTreeWidgetItem(m_listKeys, {ShownName(def.text), keys.join(QStringLiteral(", "))});
        row->setToolTip(0, QString::fromLatin1(def.prompt));
        // Ties the row to its command by id, independent of the translated or shortened text.
        row->setData(0, Qt::UserRole, def.id);
    }
    m_listKeys->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_listKeys->header()->setStretchLastSection(true);
    // Every row at once where the screen has the room.
    m_listKeys->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_listKeys->setMinimumHeight(DialogUnits(0, 80).height());

    auto* text = new QLabel(
        QCoreApplication::translate("ShortcutsDialog", "In the list of contacts, Enter opens the selected row's editor, the Menu key or Shift+F10 its "
                       "menu. In the menus, Alt and the underlined letter."),
        this);
    text->setWordWrap(true);

    // A single Close button takes the place of the OK and Cancel pair; being the default, it also
    // answers Enter, and it ends the dialog through accept.
    m_btnOk = new QPushButton(QCoreApplication::translate("ShortcutsDialog", "Close"), this);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listKeys, 1);
    layout->addWidget(text);
    layout->addLayout(buttons);
    SetTabOrder({m_listKeys, m_btnOk});
    SetTemplateSize(220, 200);
}

}  // namespace orv::gui
