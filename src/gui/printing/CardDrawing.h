#pragma once

#include <QImage>

struct CardPage;

// The card alone, drawn from a CardPage: the card picture, its title and its 25 cells, and a
// numbered card's line.
class CardDrawing
{
public:
    // The card alone as a picture at `pixelsPerPoint` (1420 by 1022 at 2).
    QImage picture(const CardPage& page, qreal pixelsPerPoint = 2) const;
};
