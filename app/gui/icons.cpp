// SPDX-License-Identifier: MIT
#include "app/gui/icons.h"

#include "app/gui/icon_drawings.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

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

// Draws its image each time it is asked for one, so that every size and
// pixel ratio is sharp and the colours are those of the palette at that
// moment. A disabled image is the same drawing, faded.
class CDrawnIconEngine final : public QIconEngine {
public:
    CDrawnIconEngine(IconDrawing draw, const QWidget* paletteFrom) : m_draw(draw), m_paletteFrom(paletteFrom) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = m_paletteFrom ? m_paletteFrom->palette() : QApplication::palette();
        const bool disabled = mode == QIcon::Disabled;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kIconGrid.width(), rect.height() / kIconGrid.height());
        if (disabled) painter->setOpacity(0.4);
        m_draw(*painter, IconColors::From(palette, disabled ? QPalette::Disabled : QPalette::Active));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        return QPixmap::fromImage(std::move(image));
    }

    QIconEngine* clone() const override { return new CDrawnIconEngine(m_draw, m_paletteFrom); }
    QString key() const override { return QStringLiteral("orv_drawn"); }

private:
    IconDrawing m_draw;
    QPointer<const QWidget> m_paletteFrom;
};

}  // namespace

QIcon AppIcon() {
    InitGuiResources();
    QIcon icon;
    // Each file is added with its own size, letting QIcon pick the nearest one.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/orv_gui/icons/orv_gui_%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon CommandIcon(const char* name, const QWidget* paletteFrom) {
    const IconDrawing draw = FindIconDrawing(name);
    return draw ? QIcon(new CDrawnIconEngine(draw, paletteFrom)) : QIcon();
}

// The order is the index callers use, so keep contact first.
QList<QIcon> TreeImages() { return {Load("tree_contact"), Load("tree_item")}; }

}  // namespace orv::gui
