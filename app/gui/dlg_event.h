#pragma once
// Asks for an event's day, hour, minute, type and details. Nothing is
// checked here: the contact view makes the event from these texts.

#include <QString>

#include "app/gui/dialog.h"
#include "model/date_time.h"

class CDlgEvent : public CDialog {
    Q_OBJECT

public:
    explicit CDlgEvent(QWidget* parent = nullptr);

    orv::DateTime m_dtDate;
    QString m_strDetails;
    QString m_strType;
    QString m_strHour;
    QString m_strMinute;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
