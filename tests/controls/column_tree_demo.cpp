// SPDX-License-Identifier: MIT
// Opens the demo column tree in a window of its own.

#include "tests/controls/demo_fill.h"

#include "controls/column_tree_wnd.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orv::controls::CColumnTreeWnd wnd(nullptr, 100);
    wnd.setWindowTitle(QStringLiteral("Column tree"));
    orv::test::FillDemo(wnd, 1000);
    wnd.resize(800, 500);
    wnd.show();
    return app.exec();
}
