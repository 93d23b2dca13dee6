#pragma once

#include "gui/card/PlacedGlyphs.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// Text set for paper: broken at spaces onto at most a few lines, each line centred and the lines
// together centred in their box, at any size (in the box's units, in steps of Step), its glyphs
// placed as the font designs them, so that a text is set alike on every printer, in a PDF and in
// a picture. It finds the largest size at which a text fits its box whole, every word on one
// line: a word too wide for the box is set smaller, never cut. Qt's text layout breaks the lines.
// What it has set is kept, so that the same answer again (the next card of a batch) costs no new
// layout.
class PaperText
{
public:
    // The finest step between two sizes, in the box's units.
    static constexpr qreal Step = 0.25;

    PaperText(const QFont& font, int mostLines);

    // A paint device of 72 dots an inch, on which a font's size in points is its size in the
    // box's units, to a fraction: for layouts and metrics at such sizes.
    static const QPaintDevice* unitDevice();

    const QFont& font() const { return m_font; }
    int mostLines() const { return m_mostLines; }

    // The largest size, no more than `most`, at which `text` fits a box of `box`: at most
    // mostLines() lines, broken at spaces only, each line within the width, all within the height,
    // and clear of `corners` (a size kept free in each corner of the box). Step when it fits at no
    // size.
    qreal largestSize(const QString& text, const QSizeF& box, qreal most, const QSizeF& corners = QSizeF());
    // Adds the glyphs of `text` set at `size`, centred in `box`, to `texts`, gathered with those
    // of the same font and colour there.
    void appendGlyphs(QList<PlacedGlyphs>& texts, const QRectF& box, const QString& text, qreal size,
                      const QColor& colour);

    void forgetLayouts();

private:
    // A text set at one size on lines of one width, from the top of its first line.
    struct Set
    {
        bool fits = false; // on at most mostLines() lines, broken at spaces, none too wide
        qreal height = 0;
        QList<QRectF> lines; // each line's extent, centred across the width

        QList<QGlyphRun> runs;
    };
    Set setAt(const QString& text, qreal width, qreal size, bool withGlyphs) const;
    static bool fitsIn(const Set& set, const QSizeF& box, const QSizeF& corners);
    const Set& kept(const QString& text, qreal width, qreal size);

    // A text in a box of a size, with a size or the most it may take, and its corners.
    struct Key
    {
        QString text;
        qreal width = 0;
        qreal height = 0;
        qreal size = 0;
        QSizeF corners;
        bool operator==(const Key& other) const
        {
            return text == other.text && width == other.width && height == other.height &&
                   size == other.size && corners == other.corners;
        }
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.width, key.height, key.size, key.corners.width(),
                          key.corners.height());
    }

    QFont m_font;
    int m_mostLines;
    QHash<Key, qreal> m_largest;
    QHash<Key, Set> m_sets;
};
