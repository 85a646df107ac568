// SPDX-License-Identifier: MIT
#pragma once

// Shared fixture pieces for the column tree suites.

#include "controls/column_tree_wnd.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QTest>

#include <memory>

namespace orv::test {

using namespace orv::controls;

// Without a font Qt draws nothing legible and pixel checks pass vacuously.
inline bool HaveUsableFont() { return QFontMetrics(QApplication::font()).inFont(QLatin1Char('a')); }

// A shown, active window with the given columns; the tree has the focus.
inline std::unique_ptr<CColumnTreeWnd> MakeWindow(const QList<int>& widths, QSize size = QSize(600, 300)) {
    auto wnd = std::make_unique<CColumnTreeWnd>(nullptr, 100);
    static const char* const titles[] = {"Name", "Details", "More", "Extra", "Fifth", "Sixth"};
    for (int i = 0; i < widths.size(); ++i) {
        wnd->InsertColumn(i, QString::fromLatin1(titles[i % 6]), widths[i]);
        wnd->UpdateColumns();
    }
    wnd->resize(size);
    wnd->show();
    wnd->activateWindow();
    if (!QTest::qWaitForWindowActive(wnd.get())) return nullptr;
    wnd->GetTreeCtrl().setFocus();
    return wnd;
}

// The events a real double-click produces: press, release, press,
// double-click, release.
inline void DoubleClick(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w, button, {}, pos);
    QTest::mouseRelease(w, button, {}, pos);
    QTest::mousePress(w, button, {}, pos);
    QTest::mouseDClick(w, button, {}, pos);
    QTest::mouseRelease(w, button, {}, pos);
}

inline QImage Grab(CColumnTreeCtrl& tree) {
    QApplication::processEvents();
    return tree.viewport()->grab().toImage();
}

inline QColor Pixel(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

// As 8-bit RGB, the way it lands in a grabbed image.
inline QColor PaletteColor(const QWidget& w, QPalette::ColorRole role) {
    return QColor(w.palette().color(QPalette::Active, role).rgb());
}

// Right end (exclusive) of column `col`, in tree coordinates.
inline int ColumnEnd(const CColumnTreeCtrl& tree, int col) {
    int x = 0;
    for (int i = 0; i <= col; ++i) x += tree.GetColumnWidths().at(i);
    return x;
}

}  // namespace orv::test

#define ORV_REQUIRE_FONT()                                                                         \
    QVERIFY2(orv::test::HaveUsableFont(),                                                          \
             "QApplication::font() has no glyph for 'a': install fonts-dejavu-core so that pixel " \
             "tests see real text")
