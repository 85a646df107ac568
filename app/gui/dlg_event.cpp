// SPDX-License-Identifier: MIT
#include "app/gui/dlg_event.h"

#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "app/gui/date_texts.h"
#include "app/gui/edited_text.h"
#include "app/gui/field_check.h"
#include "app/gui/resource.h"
#include "model/events.h"
#include "model/registrations.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace orv::files;

namespace orv::gui {

namespace {

// A list that keeps itself sorted, ignoring case, as items are added.
void AddSortedString(QComboBox* combo, const QString& text, const QVariant& data = {}) {
    int at = 0;
    while (at < combo->count() && QString::compare(combo->itemText(at), text, Qt::CaseInsensitive) <= 0) ++at;
    combo->insertItem(at, text, data);
}

// The first item whose text (or, with `role`, whose data) begins with `text`.
void SelectByPrefix(QComboBox* combo, const QString& text, int role = Qt::DisplayRole) {
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, role).toString().startsWith(text, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

QString SelectedText(const QComboBox* combo) { return combo->currentIndex() >= 0 ? combo->currentText() : QString(); }

// 7 gives "07" and 12 stays "12". The equal width lets OfferValue order the texts as numbers.
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// A value the list lacks (an edited event's minute, 08:37) joins it in order.
void OfferValue(QComboBox* combo, const QString& text) {
    if (text.isEmpty() || combo->findText(text) >= 0) return;
    // For "37" the scan passes "00", "15" and "30" and stops at "45", so it goes in at index 3.
    int at = 0;
    while (at < combo->count() && combo->itemText(at) < text) ++at;
    combo->insertItem(at, text);
}

}  // namespace

CDlgEvent::CDlgEvent(QWidget* parent)
    : CDialog(IDD_EVENT_EDITOR, parent), m_dtDate(orv::DateTime::now()),
      // The first event class registered.
      m_strType(QString::fromLatin1(orv::event_class_names().front())), m_strHour(QStringLiteral("12")),
      m_strMinute(QStringLiteral("00")), m_editDate(new QDateEdit(this)), m_calendar(new QCalendarWidget(this)),
      m_comboHour(new QComboBox(this)), m_comboMinute(new QComboBox(this)), m_comboType(new QComboBox(this)),
      m_editDetails(new QPlainTextEdit(this)) {
    setWindowTitle(QCoreApplication::translate("EventEditor", "Event Editor"));

    // Month and day names in the language of the menus.
    m_calendar->setLocale(TextLocale());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The days a DateTime can hold, so every selection gives a valid one.
    m_calendar->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    m_editDate->setDateRange(m_calendar->minimumDate(), m_calendar->maximumDate());
    // The same text in every locale, as the file keeps dates.
    m_editDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The calendar follows once the date is typed, not at each digit.
    m_editDate->setKeyboardTracking(false);
    m_editDate->setToolTip(QCoreApplication::translate("EventEditor", "Type the date as year-month-day, or pick it below"));
    connect(m_editDate, &QDateEdit::dateChanged, this, &CDlgEvent::ShowDay);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { ShowDay(m_calendar->selectedDate()); });
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &CDlgEvent::OnPageChanged);
    // Enter in the calendar chooses the day and OK; its day grid takes the keys.
    for (QAbstractItemView* days : m_calendar->findChildren<QAbstractItemView*>()) days->installEventFilter(this);
    // Enter starts a new line; Tab moves on; long lines scroll sideways.
    m_editDetails->setTabChangesFocus(true);
    m_editDetails->setLineWrapMode(QPlainTextEdit::NoWrap);

    for (int hour = 0; hour < 24; ++hour) m_comboHour->addItem(TwoDigits(hour));
    for (const char* text : {"00", "15", "30", "45"}) m_comboMinute->addItem(QString::fromLatin1(text));
    // Only what an event can be made as.
    for (const std::string_view name : orv::event_class_names()) {
        // Shown in the language of the texts; the event keeps the class name.
        const QString className = QString::fromLatin1(name.data(), qsizetype(name.size()));
        AddSortedString(m_comboType, orv::doc::ShownRowKind(className), className);
    }
    // Lists start without a selection; Load picks one.
    m_comboHour->setCurrentIndex(-1);
    m_comboMinute->setCurrentIndex(-1);
    m_comboType->setCurrentIndex(-1);

    AddOkCancel();
    SetTabOrder({m_editDate, m_calendar, m_comboHour, m_comboMinute, m_comboType, m_editDetails, m_btnOk, m_btnCancel});

    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(label(QCoreApplication::translate("EventEditor", "&Date"), m_editDate));
    dateRow->addWidget(m_editDate, 1);
    auto* time = new QHBoxLayout;
    time->addWidget(label(QCoreApplication::translate("EventEditor", "T&ime"), m_comboHour));
    time->addWidget(m_comboHour, 78);
    time->addWidget(m_comboMinute, 48);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(label(QCoreApplication::translate("EventEditor", "&Type"), m_comboType));
    // The controls without a label of their own.
    m_calendar->setAccessibleName(QCoreApplication::translate("EventEditor", "Day"));
    m_comboHour->setAccessibleName(QCoreApplication::translate("EventEditor", "Hour"));
    m_comboMinute->setAccessibleName(QCoreApplication::translate("EventEditor", "Minute"));
    m_editDetails->setAccessibleName(QCoreApplication::translate("EventEditor", "Details"));
    typeRow->addWidget(m_comboType, 1);

    auto* fields = new QVBoxLayout;
    fields->addLayout(dateRow);
    fields->addWidget(m_calendar);
    fields->addLayout(time);
    fields->addLayout(typeRow);
    fields->addWidget(label(QCoreApplication::translate("EventEditor", "D&etails"), m_editDetails));
    fields->addWidget(m_editDetails, 1);
    m_editDetails->setMinimumSize(DialogUnits(138, 53));
    LayOutBesideButtons(fields);
    SetTemplateSize(216, 204);
}

void CDlgEvent::SetEvent(const orv::IEvent& event) {
    m_strType = QString::fromLatin1(event.class_name());
    if (const auto* known = dynamic_cast<const orv::Event*>(&event)) {
        m_dtDate = known->m_date;
        m_strDetails = BytesToDisplay(known->m_details);
        m_storedDetails = known->m_details;
        if (known->m_date.is_valid()) {
            m_strHour = TwoDigits(known->m_date.hour());
            m_strMinute = TwoDigits(known->m_date.minute());
        }
    }
}

orv::Bytes CDlgEvent::GetDetails() const { return ReadDetails(m_strDetails); }

orv::Bytes CDlgEvent::ReadDetails(const QString& shown) const {
    return m_storedDetails ? EditedPlainText(*m_storedDetails, shown) : UserToBytes(shown);
}

void CDlgEvent::Load() {
    OfferValue(m_comboMinute, m_strMinute);
    ShowDay(m_dtDate.is_valid() ? QDate(m_dtDate.year(), m_dtDate.month(), m_dtDate.day())
                                : m_calendar->selectedDate());
    m_editDetails->setPlainText(m_strDetails);
    SelectByPrefix(m_comboType, m_strType, Qt::UserRole);
    SelectByPrefix(m_comboHour, m_strHour);
    SelectByPrefix(m_comboMinute, m_strMinute);
}

void CDlgEvent::ShowDay(const QDate& day) {
    if (!day.isValid()) return;
    if (m_calendar->selectedDate() != day) m_calendar->setSelectedDate(day);
    if (m_calendar->yearShown() != day.year() || m_calendar->monthShown() != day.month())
        m_calendar->setCurrentPage(day.year(), day.month());
    if (m_editDate->date() != day) m_editDate->setDate(day);
}

void CDlgEvent::OnPageChanged(int year, int month) {
    const QDate selected = m_calendar->selectedDate();
    if (selected.year() == year && selected.month() == month) return;
    const QDate first(year, month, 1);
    ShowDay(QDate(year, month, std::min(selected.day(), first.daysInMonth())));
}

void CDlgEvent::Store() {
    const QDate day = m_editDate->date();
    if (day.isValid()) m_dtDate.set_date_time(day.year(), day.month(), day.day(), 0, 0, 0);
    m_strDetails = m_editDetails->toPlainText();
    m_strType = m_comboType->currentIndex() >= 0 ? m_comboType->currentData().toString() : QString();
    m_strHour = SelectedText(m_comboHour);
    m_strMinute = SelectedText(m_comboMinute);
}

bool CDlgEvent::Validate(IUserPrompts& prompts) {
    // Details that came with the book are not the user's doing.
    const orv::Bytes details = ReadDetails(m_editDetails->toPlainText());
    return (m_storedDetails && details == *m_storedDetails) ||
           TextFits(prompts, orv::Field::event_details, details, m_editDetails);
}

bool CDlgEvent::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            // Returning true keeps the key from the calendar. Enter with Shift or Ctrl held goes
            // on to the base class.
            m_btnOk->click();
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

}  // namespace orv::gui
