/*
 * Draws card pages in the window's look. A WindowCapture draws the window around the card with the
 * page's texts, and the number line is then added at fixed page coordinates through
 * CardDrawing::numberLine. draw() and scene() both do this, one onto a painter and the other into
 * a PageScene.
 */
#include "gui/printing/CardPageDrawing.h"

#include "gui/printing/CardDrawing.h"
#include "gui/printing/CardPage.h"

#include <QPainter>

CardPageDrawing::CardPageDrawing(const WindowCapture& look)
    : m_look(look)
{}

QList<PlacedGlyphs> CardPageDrawing::numberLineGlyphs(const QString& text)
{
    return CardDrawing::numberLine(text, NumberLineRight, NumberLineBaseline);
}

void CardPageDrawing::draw(QPainter& painter, const CardPage& card, const QPointF& at,
                           const QRectF& page) const
{
    m_look.draw(painter, at, page, &card);
    if (card.numberLine.isEmpty())
        return;
    // save/restore keeps whatever the glyph runs set on the painter from reaching the caller.
    painter.save();
    for (const PlacedGlyphs& run : numberLineGlyphs(card.numberLine))
        run.paint(painter);
    painter.restore();
}

bool CardPageDrawing::hasScene(const QPointF& at, const QRectF& page) const
{
    return m_look.hasScene(at, page);
}

PageScene CardPageDrawing::scene(const CardPage& card, const QPointF& at, const QRectF& page) const
{
    PageScene scene = m_look.scene(at, page, &card);
    // An empty number line adds nothing, since numberLine returns no runs for empty text.
    scene.texts += numberLineGlyphs(card.numberLine);
    return scene;
}
