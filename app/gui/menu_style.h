// SPDX-License-Identifier: MIT
#pragma once
// Menus in which disabled items can be highlighted too, so that their
// prompts show as for any other item.

#include <QProxyStyle>

namespace orv::gui {

class CMenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace orv::gui
