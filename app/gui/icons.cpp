#include "app/gui/icons.h"

#include "app/gui/resource.h"

#include <QString>

// Resources of a static library are registered by hand, outside any
// namespace.
static void InitGuiResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(orv_gui);
        return true;
    }();
    (void)done;
}

namespace {

QIcon Load(const char* name) {
    InitGuiResources();
    return QIcon(QStringLiteral(":/orv_gui/icons/%1.png").arg(QLatin1String(name)));
}

}  // namespace

QIcon AppIcon() {
    InitGuiResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/orv_gui/icons/orv_gui_%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon ToolBarIcon(int commandId) {
    switch (commandId) {
        case ID_FILE_NEW: return Load("file_new");
        case ID_FILE_OPEN: return Load("file_open");
        case ID_FILE_SAVE: return Load("file_save");
        case ID_EDIT_CUT: return Load("edit_cut");
        case ID_EDIT_COPY: return Load("edit_copy");
        case ID_EDIT_PASTE: return Load("edit_paste");
        case ID_FILE_PRINT: return Load("file_print");
        case ID_APP_ABOUT: return Load("app_about");
        default: return QIcon();
    }
}

QList<QIcon> TreeImages() { return {Load("tree_contact"), Load("tree_item")}; }
