#include "gui/card/PlacedGlyphs.h"

#include <QGlyphRun>
#include <QPainter>

void PlacedGlyphs::paint(QPainter& painter) const
{
    if (glyphs.isEmpty())
        return;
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
