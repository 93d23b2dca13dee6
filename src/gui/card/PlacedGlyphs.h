#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

class QGlyphRun;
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

    // Adds a run of `text`'s glyphs in `colour`, moved by `origin`, to `texts`: gathered with those
    // of the same font and colour that nothing cuts, or, when `clip` is not null, as glyphs of
    // their own cut to it.
    static void append(QList<PlacedGlyphs>& texts, const QGlyphRun& run, const QColor& colour,
                       const QPointF& origin, const QString& text, const QRectF& clip = QRectF());
};
