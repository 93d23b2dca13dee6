#include "gui/card/CardCanvas.h"

#include "gui/card/CardPicture.h"

#include <QPaintEngine>
#include <QPainter>

CardCanvas::CardCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool CardCanvas::isOpaque() const
{
    const QPixmap& backdrop = CardPicture::forPixelRatio(devicePixelRatioF());
    return !backdrop.isNull() && !backdrop.hasAlphaChannel() &&
           QRectF(QPointF(0, 0), backdrop.deviceIndependentSize()).contains(QRectF(rect()));
}

void CardCanvas::drawOnto(QPainter& painter, const QPointF& origin) const
{
    // The ratio of the device drawn on: the screen's backing store, or an image the canvas is
    // rendered into.
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QPixmap& backdrop =
        CardPicture::forPixelRatio(device ? device->devicePixelRatioF() : devicePixelRatioF());
    if (backdrop.isNull())
        return;
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(origin, backdrop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void CardCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawOnto(painter, QPointF(0, 0));
}
