/*
 * Paints the card picture that CardPicture gives for the widget's device pixel ratio at the
 * top-left corner; it draws nothing when that picture is null.
 */
#include "card/CardCanvas.h"

#include "card/CardPicture.h"

#include <QPainter>

CardCanvas::CardCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CardCanvas::paintEvent(QPaintEvent*)
{
    const QPixmap& backdrop = CardPicture::forPixelRatio(devicePixelRatioF());
    if (backdrop.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPointF(0, 0), backdrop);
}
