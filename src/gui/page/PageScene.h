#pragma once

#include "gui/card/PlacedGlyphs.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QTransform>

class QPainter;

// A card page as a short list of what lies on it, in page points from the top-left corner: the
// window's plain background and the boxes and texts of its status row around a card, or cards
// placed at any size with cut marks between them. What every page output draws: onto a painter
// by paint(), or written by CardPdfWriter, which makes its pages itself.
struct PageScene
{
    // Nothing outside it shows; a null rectangle cuts nothing.
    QRectF clip;
    QColor background;
    QList<QRectF> backgroundRects;
    // Plain boxes over the background, in order: a field's edge and then its ground, a check box.
    struct Box
    {
        QRectF rect;
        QColor colour;
    };
    QList<Box> boxes;
    QList<PlacedGlyphs> texts;

    // A card placed on the page: its picture and texts in the card's own points, which `place`
    // maps to the page's.
    struct Card
    {
        QTransform place;
        QRectF picture; // null for none
        QPixmap pixmap; // the picture drawn there: the sharp card picture
        QList<PlacedGlyphs> texts;
    };
    QList<Card> cards;
    // Thin lines to cut along, in `markColour`, `markWidth` points wide.
    QList<QLineF> marks;
    QColor markColour;
    qreal markWidth = 0.5;

    // Draws the page onto a painter in page points.
    void paint(QPainter& painter) const;
};
