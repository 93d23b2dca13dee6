#include "gui/printing/CardDrawing.h"

#include "gui/card/CardPicture.h"
#include "gui/printing/CardPage.h"

#include <QPainter>

QImage CardDrawing::picture(const CardPage& page, qreal pixelsPerPoint) const
{
    QImage image(qRound(CardPicture::Width * pixelsPerPoint), qRound(CardPicture::Height * pixelsPerPoint),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.drawPixmap(QRectF(0, 0, CardPicture::Width, CardPicture::Height), page.picture,
                       QRectF(page.picture.rect()));
    return image;
}
