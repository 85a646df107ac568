#pragma once
// The program's images, from its compiled-in resources.

#include <QIcon>
#include <QList>

namespace orv::gui {

// The application icon (window, About box).
QIcon AppIcon();
// A command's tool bar image, by its name in resources/icons.
QIcon CommandIcon(const char* name);
// The tree's image list: 0 for contact rows, 1 for address and event rows.
QList<QIcon> TreeImages();

}  // namespace orv::gui
