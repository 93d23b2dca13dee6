#pragma once

#include "gui/card/PlacedGlyphs.h"

#include <QColor>
#include <QList>
#include <QRectF>

// A card page as a short list of what lies on it, in page points from the top-left corner: the
// window's plain background around the card, the card picture and the texts over it. A writer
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
};
