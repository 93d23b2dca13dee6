#pragma once

#include "gui/card/PlacedGlyphs.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QTransform>

// A card page as a short list of what lies on it, in page points from the top-left corner: the
// window's plain background around the card, the card picture and the texts over it; or cards
// placed at any size, with cut marks between them. A writer
// that makes its pages itself draws this; it is what the window capture draws onto a painter.
struct PageScene
{
    // Nothing outside it shows.
    QRectF clip;
    QColor background;
    QList<QRectF> backgroundRects;
    // Where the sharp card picture lies; a null rectangle when there is no picture.
    QRectF picture;
    QList<PlacedGlyphs> texts;

    // A card placed on the page: its picture and texts in the card's own points, which `place`
    // maps to the page's.
    struct Card
    {
        QTransform place;
        QRectF picture; // null for none
        QList<PlacedGlyphs> texts;
    };
    QList<Card> cards;
    // Thin lines to cut along, in `markColour`, `markWidth` points wide.
    QList<QLineF> marks;
    QColor markColour;
    qreal markWidth = 0.5;
};
