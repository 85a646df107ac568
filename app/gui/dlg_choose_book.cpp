// SPDX-License-Identifier: MIT
#include "app/gui/dlg_choose_book.h"

#include "app/gui/resource.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orv::sync;

namespace orv::gui {

// Offers the address books found on a server as a list, in the order given, so that a row number
// is also an index into the caller's books. Load selects the row m_nChoice names, the user takes
// one with OK or by activating it, and Store writes the current row back to m_nChoice.
CDlgChooseBook::CDlgChooseBook(const QString& server, const QList<FoundAddressBook>& books, QWidget* parent)
    : CDialog(IDD_CHOOSE_ADDRESS_BOOK, parent) {
    setWindowTitle(QCoreApplication::translate("AccountDialog", "Choose an Address Book"));
    AddOkCancel();
    auto* text =
        new QLabel(QCoreApplication::translate("AccountDialog", "%1 has %2 address books. Which one becomes the book?")
                       .arg(server)
                       .arg(books.size()),
                   this);
    text->setWordWrap(true);
    m_listBooks = new QListWidget(this);
    m_listBooks->setAccessibleName(QCoreApplication::translate("AccountDialog", "Address books"));
    for (const FoundAddressBook& book : books) {
        // The display name is followed by Name() where the two differ, which tells apart books
        // that share a display name; where it is empty or the same, Name() stands alone.
        const QString shown = book.displayName.isEmpty() || book.displayName == book.Name()
                                  ? book.Name()
                                  : QStringLiteral("%1 (%2)").arg(book.displayName, book.Name());
        auto* item = new QListWidgetItem(shown, m_listBooks);
        item->setToolTip(book.url.toDisplayString());
    }
    text->setBuddy(m_listBooks);
    // A double-click takes the book, as OK does.
    connect(m_listBooks, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* fields = new QVBoxLayout;
    fields->addWidget(text);
    fields->addWidget(m_listBooks, 1);
    SetTabOrder({m_listBooks, m_btnOk, m_btnCancel});
    LayOutBesideButtons(fields);
    SetTemplateSize(240, 120);
}

// Holds the choice within the list: with three books, 7 selects row 2 and -1 selects row 0.
void CDlgChooseBook::Load() { m_listBooks->setCurrentRow(qBound(0, m_nChoice, m_listBooks->count() - 1)); }

void CDlgChooseBook::Store() { m_nChoice = m_listBooks->currentRow(); }

}  // namespace orv::gui
