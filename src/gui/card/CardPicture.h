#pragma once

#include "core/card/CardGeometry.h"

#include <QPixmap>
#include <QString>

// The card picture "bingo.jpg", the backdrop of the card view, and its twice-as-large companion
// "bingo@2x.jpg" for screens at twice the density and for paper. Each is read on first use and
// kept for the life of the process. A file drawn at more pixels than the card has points is shown
// at the card's size: the pixmap carries the ratio.
class CardPicture
{
public:
    static constexpr int Width = CardGeometry::CanvasSize.width();   // points
    static constexpr int Height = CardGeometry::CanvasSize.height(); // points

    // The picture for a screen of this device pixel ratio: the sharp one above 1.
    static const QPixmap& forPixelRatio(qreal ratio);
    // The picture at one pixel a point, as a screen at ratio 1 shows it; a null pixmap when the
    // file could not be read.
    static const QPixmap& pixmap();
    // The picture at two pixels a point (144 a inch on paper); the one above when its file is
    // missing.
    static const QPixmap& sharpPixmap();
    // The file sharpPixmap() was read from; empty when neither picture could be read.
    static QString sharpPath();

    // Where a picture is read from: beside the program, or in share/tessaline next to its bin/.
    static QString path(const QString& name = QStringLiteral("bingo.jpg"));
    static QString sharpFileName() { return QStringLiteral("bingo@2x.jpg"); }
};
