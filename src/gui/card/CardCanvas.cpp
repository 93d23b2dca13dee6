#include "gui/card/CardCanvas.h"

#include "gui/card/CardPicture.h"

#include <QPaintEngine>
#include <QPainter>

CardCanvas::CardCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CardCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The ratio of the device drawn on: the screen's backing store, or an image the canvas is
    // rendered into.
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QPixmap& backdrop =
        CardPicture::forPixelRatio(device ? device->devicePixelRatioF() : devicePixelRatioF());
    if (backdrop.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPointF(0, 0), backdrop);
}
