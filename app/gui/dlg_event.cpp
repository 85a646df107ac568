#include "app/gui/dlg_event.h"

#include "app/gui/resource.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A list that keeps itself sorted, ignoring case, as items are added.
void AddSortedString(QComboBox* combo, const QString& text) {
    int at = 0;
    while (at < combo->count() && QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0) ++at;
    combo->insertItem(at, text);
}

void SelectByPrefix(QComboBox* combo, const QString& text) {
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

QString SelectedText(const QComboBox* combo) { return combo->currentIndex() >= 0 ? combo->currentText() : QString(); }

}  // namespace

CDlgEvent::CDlgEvent(QWidget* parent)
    : CDialog(IDD_EVENT_EDITOR, parent), m_dtDate(orv::DateTime::now()), m_strHour(QStringLiteral("1200")),
      m_strMinute(QStringLiteral("00")), m_calendar(new QCalendarWidget(this)), m_comboHour(new QComboBox(this)),
      m_comboMinute(new QComboBox(this)), m_comboType(new QComboBox(this)), m_editDetails(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Event Editor"));

    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The days a DateTime can hold, so every selection gives a valid one.
    m_calendar->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    // Enter starts a new line; Tab moves on; long lines scroll sideways.
    m_editDetails->setTabChangesFocus(true);
    m_editDetails->setLineWrapMode(QPlainTextEdit::NoWrap);

    for (const char* text :
         {"0800", "0900", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900",
          "2000", "2100", "2200", "2300", "2400", "01",   "",     "0200", "0300", "0400", "0500"})
        m_comboHour->addItem(QString::fromLatin1(text));
    for (const char* text : {"00", "15", "30", "45"}) m_comboMinute->addItem(QString::fromLatin1(text));
    for (const char* text : {"None", "Birthday", "Meeting", "Party", "Pool", "Gig", "Address"})
        AddSortedString(m_comboType, QString::fromLatin1(text));
    // Lists start without a selection; Load picks one.
    m_comboHour->setCurrentIndex(-1);
    m_comboMinute->setCurrentIndex(-1);
    m_comboType->setCurrentIndex(-1);

    AddOkCancel();
    SetTabOrder({m_calendar, m_comboHour, m_comboMinute, m_comboType, m_editDetails, m_btnOk, m_btnCancel});

    auto* time = new QHBoxLayout;
    time->addWidget(m_comboHour, 78);
    time->addWidget(m_comboMinute, 48);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Type"), this));
    typeRow->addWidget(m_comboType, 1);

    auto* fields = new QVBoxLayout;
    fields->addWidget(m_calendar);
    fields->addLayout(time);
    fields->addLayout(typeRow);
    fields->addWidget(m_editDetails);
    m_editDetails->setMinimumSize(DialogUnits(138, 53));
    LayOutBesideButtons(fields);
    SetTemplateSize(216, 204);
}

void CDlgEvent::Load() {
    if (m_dtDate.is_valid()) {
        const QDate day(m_dtDate.year(), m_dtDate.month(), m_dtDate.day());
        m_calendar->setSelectedDate(day);
        m_calendar->setCurrentPage(day.year(), day.month());
    }
    m_editDetails->setPlainText(m_strDetails);
    SelectByPrefix(m_comboType, m_strType);
    SelectByPrefix(m_comboHour, m_strHour);
    SelectByPrefix(m_comboMinute, m_strMinute);
}

void CDlgEvent::Store() {
    const QDate day = m_calendar->selectedDate();
    if (day.isValid()) m_dtDate.set_date_time(day.year(), day.month(), day.day(), 0, 0, 0);
    m_strDetails = m_editDetails->toPlainText();
    m_strType = SelectedText(m_comboType);
    m_strHour = SelectedText(m_comboHour);
    m_strMinute = SelectedText(m_comboMinute);
}
