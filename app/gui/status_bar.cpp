// SPDX-License-Identifier: MIT
#include "app/gui/status_bar.h"

#include "app/gui/resource.h"
#include "app/gui/strings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace orv::gui {

// Lays out a row of fixed-width text panes and changes them by index. SetIndicators builds the
// panes from their numbers and has to run before there is any pane to address; CommandToIndex
// turns a number into the index the other methods take. Each pane keeps its text apart from its
// label, so a disabled pane looks empty yet remembers its text, and Show brings the label in line
// after a change.
CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent) { setObjectName(QStringLiteral("statusBar")); }

void CStatusBar::SetIndicators(std::initializer_list<int> ids) {
    // The old labels are deleted, so a pointer from GetPane does not outlive another call.
    for (Pane& pane : m_panes) delete pane.label;
    m_panes.clear();
    const QFontMetrics fm(font());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int quarter = screen ? screen->geometry().width() / 4 : 200;
    for (int id : ids) {
        Pane pane;
        pane.id = id;
        pane.label = new QLabel(this);
        pane.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane.label->setTextFormat(Qt::PlainText);
        pane.label->setObjectName(QStringLiteral("pane%1").arg(m_panes.size()));
        const int margins = 2 * (pane.label->frameWidth() + 4);
        if (pane.id != ID_SEPARATOR) {
            pane.text = LoadString(pane.id);
            // Fixed from this first text: a longer one set later does not widen the pane.
            pane.label->setFixedWidth(fm.horizontalAdvance(pane.text) + margins);
        } else {
            pane.label->setFixedWidth(quarter);
        }
        addWidget(pane.label);
        Show(pane);
        m_panes.push_back(pane);
    }
}

int CStatusBar::GetItemID(int index) const { return index >= 0 && index < GetCount() ? m_panes[index].id : -1; }

int CStatusBar::CommandToIndex(int id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[i].id == id) return i;
    // The methods that take an index check its range, so -1 can be passed on to them.
    return -1;
}

QString CStatusBar::GetPaneText(int index) const {
    // Read from the label, so empty while the pane is disabled.
    return index >= 0 && index < GetCount() ? m_panes[index].label->text() : QString();
}

void CStatusBar::SetPaneText(int index, const QString& text) {
    if (index < 0 || index >= GetCount() || m_panes[index].text == text) return;
    // Stored even while disabled, to appear once EnablePane turns the pane on.
    m_panes[index].text = text;
    Show(m_panes[index]);
}

void CStatusBar::EnablePane(int index, bool on) {
    if (index < 0 || index >= GetCount() || m_panes[index].enabled == on) return;
    m_panes[index].enabled = on;
    Show(m_panes[index]);
}

QLabel* CStatusBar::GetPane(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[index].label : nullptr;
}

void CStatusBar::Show(const Pane& pane) { pane.label->setText(pane.enabled ? pane.text : QString()); }

}  // namespace orv::gui
