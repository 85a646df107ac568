// SPDX-License-Identifier: MIT
#pragma once
// The choice of what is printed, the address list or the tree as it shows:
// a tab of the print dialog ("Contents", with a word on each), and a field
// in the tool bar of the print preview.

#include <QWidget>

#include "app/gui/app_printer.h"

class QComboBox;

namespace orv::gui {

class CPrintOptions : public QWidget {
    Q_OBJECT

public:
    enum Place { DialogTab, ToolBar };
    CPrintOptions(PrintLayout layout, Place place, QWidget* parent = nullptr);

    PrintLayout GetLayout() const;
    void SetLayout(PrintLayout layout);

signals:
    void layoutChanged(orv::gui::PrintLayout layout);

private:
    QComboBox* m_pComboLayout;
};

}  // namespace orv::gui
