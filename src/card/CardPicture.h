#pragma once

#include <QPixmap>
#include <QString>

// The card picture "bingo.jpg", the backdrop of the card view. Read on first use and kept for the
// life of the process. A file drawn at more pixels than the card has points is shown at the card's
// size: the pixmap carries the ratio.
class CardPicture
{
public:
    static constexpr int Width = 710;  // points
    static constexpr int Height = 511; // points

    // The one card picture; a null pixmap when the file could not be read.
    static const QPixmap& pixmap();
    // Where the picture is read from: beside the program, or in share/tessaline next to its bin/.
    static QString path();
};
