#pragma once
// The program's images, from its compiled-in resources.

#include <QIcon>
#include <QList>

// The application icon (window, About box).
QIcon AppIcon();
// The tool bar image of a command, or a null icon.
QIcon ToolBarIcon(int commandId);
// The tree's image list: 0 for contact rows, 1 for address and event rows.
QList<QIcon> TreeImages();
