#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// A TrueType font (one with glyf outlines), read from its tables, which writes a font program of
// a few of its glyphs for a PDF to embed. The subset is HarfBuzz's.
class TrueTypeFont
{
public:
    // Gives a table by its four-letter tag ("head", "glyf" ...); an empty array when the font has
    // no such table.
    using TableReader = std::function<QByteArray(const char* tag)>;

    // The font, or nothing unless it has the tables a PDF's TrueType font is made of (head, hhea,
    // maxp, hmtx, loca, glyf) and HarfBuzz finds glyphs in them.
    static std::optional<TrueTypeFont> read(const TableReader& tables);

    int unitsPerEm() const { return m_unitsPerEm; }
    // A glyph's advance width in font units; 0 for a glyph the font does not have.
    int advance(quint32 glyph) const;
    // xMin, yMin, xMax, yMax of the head table, in font units.
    std::array<int, 4> boundingBox() const { return m_boundingBox; }
    // The hhea ascender and descender (below the baseline, so negative), in font units.
    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }

    struct Subset
    {
        // A TrueType font program without hinting; empty when none could be made.
        QByteArray program;
        // The number in the program of each glyph asked for (0 for one the font does not have).
        QList<quint32> glyphs;
    };
    // The subset of `glyphs` (with the missing-glyph box, glyph 0, always in it, outline and all,
    // and the glyphs that composites are built from). The program numbers its glyphs afresh.
    Subset subset(const QList<quint32>& glyphs) const;

private:
    struct Face;

    TrueTypeFont() = default;

    std::shared_ptr<const Face> m_face;
    int m_unitsPerEm = 0;
    std::array<int, 4> m_boundingBox{};
    int m_ascent = 0;
    int m_descent = 0;
};
