#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

class QPainter;

// Glyphs of one font and one plain colour, each at its own place: the texts of several labels
// gathered into one run, or one line of text. Positions are the glyphs' baseline origins.
struct PlacedGlyphs
{
    QRawFont font;
    QColor colour;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    // The texts the glyphs were shaped from, joined: what a page gives back when its text is copied.
    QString text;
    // Nothing outside it is drawn; a null rectangle cuts nothing.
    QRectF clip;

    void paint(QPainter& painter) const;
};
