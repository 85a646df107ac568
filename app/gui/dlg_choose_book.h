// SPDX-License-Identifier: MIT
#pragma once
// Asks which of the address books found on a server becomes the book.

#include <QList>
#include <QString>

#include "app/gui/dialog.h"
#include "app/sync/carddav_discovery.h"

class QListWidget;

namespace orv::gui {

class CDlgChooseBook : public CDialog {
    Q_OBJECT

public:
    CDlgChooseBook(const QString& server, const QList<sync::FoundAddressBook>& books, QWidget* parent = nullptr);

    int m_nChoice = 0;  // index into the books
    QListWidget* m_listBooks = nullptr;

protected:
    void Load() override;
    void Store() override;
};

}  // namespace orv::gui
