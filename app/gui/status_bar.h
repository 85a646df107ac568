// SPDX-License-Identifier: MIT
#pragma once
// Panes side by side, each showing the text of one number: the pane with
// number 0 (ID_SEPARATOR) shows prompts and the idle message, the others
// their own text or, while disabled, nothing.

#include <QLabel>
#include <QStatusBar>

#include <initializer_list>
#include <vector>

namespace orv::gui {

class CStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per number, from the left, each as wide as its text (the
    // text of its number), the message pane a quarter of the screen.
    void SetIndicators(std::initializer_list<int> ids);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int GetItemID(int index) const;
    int CommandToIndex(int id) const;

    QString GetPaneText(int index) const;
    void SetPaneText(int index, const QString& text);
    void EnablePane(int index, bool on);
    QLabel* GetPane(int index) const;

private:
    struct Pane {
        int id = 0;
        QString text;
        bool enabled = true;
        QLabel* label = nullptr;
    };
    void Show(const Pane& pane);

    std::vector<Pane> m_panes;
};

}  // namespace orv::gui
