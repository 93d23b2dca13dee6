/*
 * Paints a PageScene in a fixed order: background rectangles, plain boxes, loose texts, then each
 * card under its own transform, and cut marks last so they lie over the cards.
 */
#include "gui/page/PageScene.h"

#include <QPainter>

void PageScene::paint(QPainter& painter) const
{
    // The outer save and restore keep the clip, pen and brush set here from leaking into the
    // caller's painter.
    painter.save();
    if (!clip.isNull())
        painter.setClipRect(clip, Qt::IntersectClip);
    if (!backgroundRects.isEmpty()) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRects(backgroundRects.constData(), int(backgroundRects.size()));
        painter.restore();
    }
    for (const Box& box : boxes)
        painter.fillRect(box.rect, box.colour);
    for (const PlacedGlyphs& text : texts)
        text.paint(painter);
    for (const Card& card : cards) {
        painter.save();
        // Combined with the painter's current transform, so `place` maps card points into page
        // points on whatever page or device mapping is already set.
        painter.setTransform(card.place, true);
        // A card without a picture rectangle or pixmap still draws its texts.
        if (!card.picture.isNull() && !card.pixmap.isNull())
            painter.drawPixmap(card.picture, card.pixmap, QRectF(card.pixmap.rect()));
        for (const PlacedGlyphs& text : card.texts)
            text.paint(painter);
        painter.restore();
    }
    if (!marks.isEmpty()) {
        painter.setPen(QPen(markColour, markWidth));
        painter.drawLines(marks);
    }
    painter.restore();
}
