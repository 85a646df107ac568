// SPDX-License-Identifier: MIT
#pragma once
// The program's images: the application icon and the tree's images from
// its compiled-in resources, the tool bar's drawn when shown.

#include <QIcon>
#include <QList>

class QWidget;

namespace orv::gui {

// The application icon (window, About box).
QIcon AppIcon();
// A command's tool bar image, by its name (icon_drawings.h), drawn at the
// size and pixel ratio it is shown at in the colours of `paletteFrom`'s
// palette as it is then (the application's without it), so that it follows
// a light or dark palette and style sheets. Null for an unknown name.
QIcon CommandIcon(const char* name, const QWidget* paletteFrom = nullptr);
// The tree's image list: 0 for contact rows, 1 for address and event rows.
QList<QIcon> TreeImages();

}  // namespace orv::gui
