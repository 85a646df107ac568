#include "app/gui/dlg_event.h"

#include "app/gui/resource.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A list that keeps itself sorted, ignoring case, as items are added.
void AddSortedString(QComboBox* combo, const QString& text) {
    int at = 0;
    while (at < combo->count() && QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0) ++at;
    combo->insertItem(at, text);
}

}  // namespace

CDlgEvent::CDlgEvent(QWidget* parent)
    : CDialog(IDD_EVENT_EDITOR, parent), m_dtDate(orv::DateTime::now()), m_strHour(QStringLiteral("1200")),
      m_strMinute(QStringLiteral("00")) {
    setWindowTitle(QStringLiteral("Event Editor"));

    auto* calendar = new QCalendarWidget(this);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The days a DateTime can hold, so every selection gives a valid one.
    calendar->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    auto* hour = new QComboBox(this);
    auto* minute = new QComboBox(this);
    auto* type = new QComboBox(this);
    auto* details = new QPlainTextEdit(this);
    // Enter starts a new line; Tab moves on; long lines scroll sideways.
    details->setTabChangesFocus(true);
    details->setLineWrapMode(QPlainTextEdit::NoWrap);

    for (const char* text :
         {"0800", "0900", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "1900",
          "2000", "2100", "2200", "2300", "2400", "01",   "",     "0200", "0300", "0400", "0500"})
        hour->addItem(QString::fromLatin1(text));
    for (const char* text : {"00", "15", "30", "45"}) minute->addItem(QString::fromLatin1(text));
    for (const char* text : {"None", "Birthday", "Meeting", "Party", "Pool", "Gig", "Address"})
        AddSortedString(type, QString::fromLatin1(text));
    // Lists start without a selection; the exchange picks one.
    hour->setCurrentIndex(-1);
    minute->setCurrentIndex(-1);
    type->setCurrentIndex(-1);

    AddControl(IDC_CALENDAR, calendar);
    AddControl(IDC_HOUR, hour);
    AddControl(IDC_MINUTE, minute);
    AddControl(IDC_TYPE, type);
    AddControl(IDC_DETAILS, details);
    AddOkCancel();

    auto* time = new QHBoxLayout;
    time->addWidget(hour, 78);
    time->addWidget(minute, 48);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Type"), this));
    typeRow->addWidget(type, 1);

    auto* fields = new QVBoxLayout;
    fields->addWidget(calendar);
    fields->addLayout(time);
    fields->addLayout(typeRow);
    fields->addWidget(details);
    details->setMinimumSize(DialogUnits(138, 53));
    LayOutBesideButtons(fields);
    SetTemplateSize(216, 204);
}

void CDlgEvent::DoDataExchange(CDataExchange* pDX) {
    DDX_MonthCalCtrl(pDX, IDC_CALENDAR, m_dtDate);
    DDX_Text(pDX, IDC_DETAILS, m_strDetails);
    DDX_CBString(pDX, IDC_TYPE, m_strType);
    DDX_CBString(pDX, IDC_HOUR, m_strHour);
    DDX_CBString(pDX, IDC_MINUTE, m_strMinute);
}
