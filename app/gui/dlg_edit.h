#pragma once
// Asks for a contact's first name, last name and e-mail address.

#include <QString>

#include "app/gui/dialog.h"

class QLineEdit;

class CDlgEdit : public CDialog {
    Q_OBJECT

public:
    explicit CDlgEdit(const QString& title, QWidget* parent = nullptr);

    QString m_strTitle;
    QString m_strFirst;
    QString m_strLast;
    QString m_strEmail;

    QLineEdit* m_editFirst;
    QLineEdit* m_editLast;
    QLineEdit* m_editEmail;

protected:
    void Load() override;
    void Store() override;
    void OnInitDialog() override;
};
