#pragma once

#include "gui/card/PlacedGlyphs.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

// One line of text that always shows whole in its box: drawn in the font given when it fits, in a
// smaller size of it, just small enough, when it does not. The text is placed by the alignment
// (centred both ways unless set otherwise) and is cut at the box's edges only if it is too wide
// even at the smallest size. What a card label shows, and what a card drawn from its page shows.
// The layouts of the texts shown are kept, so that the same answer again (the next card, the next
// page of a batch) costs no new text layout.
class FittedText
{
public:
    FittedText();
    ~FittedText();

    // Each change forgets the layouts kept.
    void setFont(const QFont& font);
    // The box, in the coordinates of the origin texts are drawn at.
    void setBox(const QRect& box);
    // Left, right or centre across, top, bottom or centre down; a visual alignment.
    void setAlignment(Qt::Alignment alignment);
    const QFont& font() const { return m_font; }
    const QRect& box() const { return m_box; }

    // The text laid out in its box, in the size it is drawn at, placed by the alignment.
    const QTextLayout& laidOut(const QString& text);
    // Whether the text is drawn cut at the box's edges: too wide even at the smallest size.
    bool isCut(const QString& text);

    // Draws the text with the box's coordinates' origin at `origin`, in the painter's pen.
    void draw(QPainter& painter, const QPointF& origin, const QString& text);
    // Adds the text's glyphs in `colour` at `origin` to `texts`, gathered with those of the same
    // font and colour there; a cut text keeps a run of its own, clipped to the box.
    void appendGlyphs(QList<PlacedGlyphs>& texts, const QPointF& origin, const QString& text,
                      const QColor& colour);

    void forgetLayouts();

private:
    const QList<QGlyphRun>& glyphRunsOf(const QString& text);

    QFont m_font;
    QRect m_box;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QHash<QString, std::shared_ptr<QTextLayout>> m_layouts;
    QHash<QString, QList<QGlyphRun>> m_glyphRuns;
};
