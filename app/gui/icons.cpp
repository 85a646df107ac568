/*
 * Loads the program's icons from its resources, which each path registers before the first lookup.
 */
#include "app/gui/icons.h"

#include <QString>

// Resources of a static library are registered by hand, outside any
// namespace.
static void InitGuiResources() {
    // The static's initialiser runs once, so repeated calls register nothing again.
    static const bool done = [] {
        Q_INIT_RESOURCE(orv_gui);
        return true;
    }();
    (void)done;
}

namespace orv::gui {

namespace {

QIcon Load(const char* name) {
    InitGuiResources();
    return QIcon(QStringLiteral(":/orv_gui/icons/%1.png").arg(QLatin1String(name)));
}

}  // namespace

QIcon AppIcon() {
    InitGuiResources();
    QIcon icon;
    // Each file is added with its own size, letting QIcon pick the nearest one.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/orv_gui/icons/orv_gui_%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon CommandIcon(const char* name) { return Load(name); }

// The order is the index callers use, so keep contact first.
QList<QIcon> TreeImages() { return {Load("tree_contact"), Load("tree_item")}; }

}  // namespace orv::gui
