#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <functional>
#include <optional>
#include <utility>

// A TrueType font (one with glyf outlines) read from its tables, which can write a font program
// of a few of its glyphs for a PDF to embed.
class TrueTypeFont
{
public:
    // Gives a table by its four-letter tag ("head", "glyf", "cvt " ...); an empty array when the
    // font has no such table.
    using TableReader = std::function<QByteArray(const char* tag)>;

    // The font, or nothing unless it has the tables a subset is made from (head, hhea, maxp, hmtx,
    // loca, glyf) and they hold together: every glyph's outline lies inside glyf, and so on.
    static std::optional<TrueTypeFont> read(const TableReader& tables);

    int unitsPerEm() const;
    int glyphCount() const;
    // A glyph's advance width in font units; 0 for a glyph the font does not have.
    int advance(quint32 glyph) const;
    // xMin, yMin, xMax, yMax of the head table, in font units.
    std::array<int, 4> boundingBox() const;
    // The hhea ascender and descender (below the baseline, so negative), in font units.
    int ascent() const;
    int descent() const;

    // A complete TrueType font program in which glyph k is glyphs[k] of this font (callers put 0,
    // the missing-glyph box, first). The glyphs that the composites among them are built from are
    // appended to `glyphs` and written too, with the composites pointing at their new numbers.
    QByteArray subset(QList<quint32>& glyphs) const;

private:
    TrueTypeFont() = default;

    // Where glyph `glyph` lies in m_glyf: its offset and length (0 for an empty glyph).
    std::pair<quint32, quint32> glyphSpan(quint32 glyph) const;
    int leftSideBearing(quint32 glyph) const;

    QByteArray m_head;
    QByteArray m_hhea;
    QByteArray m_maxp;
    QByteArray m_hmtx;
    QByteArray m_glyf;
    // The hinting tables, copied into every subset when the font has them.
    QByteArray m_cvt;
    QByteArray m_fpgm;
    QByteArray m_prep;
    // numGlyphs + 1 offsets into m_glyf, never decreasing, the last one at most m_glyf.size().
    QList<quint32> m_loca;
    int m_hMetricCount = 0;
    int m_unitsPerEm = 0;
    std::array<int, 4> m_boundingBox{};
    int m_ascent = 0;
    int m_descent = 0;
};
