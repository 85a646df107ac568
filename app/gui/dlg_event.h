// SPDX-License-Identifier: MIT
#pragma once
// Asks for an event's day, hour, minute, type and details, for a new event
// or one being edited. The day is typed into the date field or picked in the
// calendar, which show the same day: the calendar's month and year, however
// they are changed, move the day with them, so that the day shown is the day
// stored. The type list offers the registered event classes; the hours are
// 00 to 23 and the hour shown is the hour stored. Only the details' length is
// checked here: the contact view makes the event from these texts.

#include <QString>

#include <optional>

#include "app/gui/dialog.h"
#include "model/date_time.h"
#include "serialization/types.h"

class QCalendarWidget;
class QComboBox;
class QDate;
class QDateEdit;
class QPlainTextEdit;

namespace orv {
class IEvent;
}

namespace orv::gui {

class CDlgEvent : public CDialog {
    Q_OBJECT

public:
    explicit CDlgEvent(QWidget* parent = nullptr);

    // Fills the members from an event that is being edited.
    void SetEvent(const orv::IEvent& event);
    // After OK: the details as the event stores them. Details the user left
    // alone keep the bytes SetEvent found (EditedBytes).
    orv::Bytes GetDetails() const;

    orv::DateTime m_dtDate;
    QString m_strDetails;
    QString m_strType;
    QString m_strHour;
    QString m_strMinute;

    QDateEdit* m_editDate;
    QCalendarWidget* m_calendar;
    QComboBox* m_comboHour;
    QComboBox* m_comboMinute;
    QComboBox* m_comboType;
    QPlainTextEdit* m_editDetails;

protected:
    // Into the calendar and the date field: a valid date becomes the
    // selected day. Into a list:
    // the first item that begins with the text (ignoring case) is selected,
    // and nothing changes when none does.
    void Load() override;
    // Out of the date field: its day at 00:00:00. Out of a list: the
    // selected item's text, empty when none is selected.
    void Store() override;
    // Details longer than the file can hold are refused.
    bool Validate(IUserPrompts& prompts) override;
    // Enter in the calendar presses OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The calendar shows another month: the same day of it is chosen, or
    // its last day when it is shorter.
    void OnPageChanged(int year, int month);
    void ShowDay(const QDate& day);

    // The details an editor shows, read back against the stored ones.
    orv::Bytes ReadDetails(const QString& shown) const;

    std::optional<orv::Bytes> m_storedDetails;  // of the event SetEvent was given
};

}  // namespace orv::gui
