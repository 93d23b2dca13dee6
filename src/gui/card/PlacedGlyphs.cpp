/*
 * Draws and gathers placed glyphs. append merges a shaped run into an unclipped entry of the same
 * raw font and colour, or otherwise starts a new entry. paint rebuilds one glyph run from an entry
 * and draws it at (0, 0), because each position already carries the origin that append added.
 */
#include "gui/card/PlacedGlyphs.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

void PlacedGlyphs::paint(QPainter& painter) const
{
    if (glyphs.isEmpty())
        return;
    // The painter is saved and restored around a clip, so the clip does not narrow drawing for the
    // entries painted after it.
    const bool cut = !clip.isNull();
    if (cut) {
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
    }
    painter.setPen(QPen(colour, 1));
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
    if (cut)
        painter.restore();
}

void PlacedGlyphs::append(QList<PlacedGlyphs>& texts, const QGlyphRun& run, const QColor& colour,
                          const QPointF& origin, const QString& text, const QRectF& clip)
{
    const QRawFont font = run.rawFont();
    auto placed = texts.end();
    if (clip.isNull()) {
        placed = std::find_if(texts.begin(), texts.end(), [&](const PlacedGlyphs& other) {
            return other.clip.isNull() && other.font == font && other.colour == colour;
        });
    }
    if (placed == texts.end())
        placed = texts.insert(texts.end(), PlacedGlyphs{font, colour, {}, {}, {}, clip});
    placed->glyphs += run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (const QPointF& position : positions)
        placed->positions << position + origin;
    placed->text += text;
}
