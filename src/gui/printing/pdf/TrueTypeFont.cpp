#include "gui/printing/pdf/TrueTypeFont.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>

// Every table comes from a font file on the user's system and is read as untrusted: each read is
// checked against the size of its table first, and a glyph whose data does not hold together is
// written as an empty glyph rather than copied.

namespace {

// Offsets into the tables, from the TrueType reference.
constexpr int HeadSize = 54;
constexpr int HeadCheckSumAdjustment = 8;
constexpr int HeadMagicNumber = 12;
constexpr int HeadUnitsPerEm = 18;
constexpr int HeadXMin = 36;
constexpr int HeadIndexToLocFormat = 50;
constexpr quint32 HeadMagic = 0x5F0F3CF5;

constexpr int HheaSize = 36;
constexpr int HheaAscender = 4;
constexpr int HheaDescender = 6;
constexpr int HheaNumberOfHMetrics = 34;

constexpr int MaxpMinimumSize = 6;
constexpr int MaxpNumGlyphs = 4;

constexpr int GlyphHeaderSize = 10;

// Component record flags of a composite glyph.
constexpr quint16 Arg1And2AreWords = 0x0001;
constexpr quint16 WeHaveAScale = 0x0008;
constexpr quint16 MoreComponents = 0x0020;
constexpr quint16 WeHaveAnXAndYScale = 0x0040;
constexpr quint16 WeHaveATwoByTwo = 0x0080;
constexpr quint16 WeHaveInstructions = 0x0100;

// Point flags of a simple glyph.
constexpr quint8 XShortVector = 0x02;
constexpr quint8 YShortVector = 0x04;
constexpr quint8 RepeatFlag = 0x08;
constexpr quint8 XIsSameOrPositive = 0x10;
constexpr quint8 YIsSameOrPositive = 0x20;

// Composites built from composites deeper than this are not written: no real font comes close,
// and it bounds the walk through a damaged one.
constexpr int MaxComponentDepth = 16;

// Big-endian reads; the caller has checked that the bytes are there.
quint16 u16(const char* data, qsizetype at)
{
    return qFromBigEndian<quint16>(data + at);
}

qint16 s16(const char* data, qsizetype at)
{
    return qFromBigEndian<qint16>(data + at);
}

quint32 u32(const char* data, qsizetype at)
{
    return qFromBigEndian<quint32>(data + at);
}

void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToBigEndian<quint16>(value, bytes.data() + at);
}

void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToBigEndian<quint32>(value, bytes.data() + at);
}

void append16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToBigEndian<quint16>(value, buffer);
    bytes.append(buffer, 2);
}

void append32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToBigEndian<quint32>(value, buffer);
    bytes.append(buffer, 4);
}

void padTo4(QByteArray& bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

// The sum of a table's big-endian 32-bit words, the table padded with zeros to a whole word.
quint32 checksum(const QByteArray& bytes)
{
    quint32 sum = 0;
    const qsizetype whole = bytes.size() / 4 * 4;
    for (qsizetype at = 0; at < whole; at += 4)
        sum += u32(bytes.constData(), at);
    if (whole < bytes.size()) {
        char last[4] = {0, 0, 0, 0};
        std::copy(bytes.constData() + whole, bytes.constData() + bytes.size(), last);
        sum += u32(last, 0);
    }
    return sum;
}

// Whether a simple glyph's contour ends, instructions, flags and coordinates all lie inside its
// `size` bytes.
bool simpleGlyphHoldsTogether(const char* data, qsizetype size)
{
    const int contours = s16(data, 0);
    if (contours == 0)
        return true;
    qsizetype at = GlyphHeaderSize;
    if (at + 2 * qsizetype(contours) + 2 > size)
        return false;
    int lastEnd = -1;
    for (int c = 0; c < contours; ++c) {
        const int end = u16(data, at);
        if (end <= lastEnd)
            return false;
        lastEnd = end;
        at += 2;
    }
    const qsizetype points = qsizetype(lastEnd) + 1;
    const qsizetype instructionLength = u16(data, at);
    at += 2 + instructionLength;
    qsizetype coordinateBytes = 0;
    qsizetype flagsRead = 0;
    while (flagsRead < points) {
        if (at >= size)
            return false;
        const quint8 flag = quint8(data[at++]);
        qsizetype count = 1;
        if (flag & RepeatFlag) {
            if (at >= size)
                return false;
            count += quint8(data[at++]);
        }
        if (flagsRead + count > points)
            return false;
        flagsRead += count;
        const int xBytes = (flag & XShortVector) ? 1 : (flag & XIsSameOrPositive) ? 0 : 2;
        const int yBytes = (flag & YShortVector) ? 1 : (flag & YIsSameOrPositive) ? 0 : 2;
        coordinateBytes += count * (xBytes + yBytes);
    }
    return at + coordinateBytes <= size;
}

// The offsets of the glyph index of each component record of a composite glyph, or nothing when
// the records (and the instructions after them) run past its `size` bytes.
std::optional<QList<qsizetype>> componentIndexOffsets(const char* data, qsizetype size)
{
    QList<qsizetype> offsets;
    qsizetype at = GlyphHeaderSize;
    quint16 flags = 0;
    do {
        if (at + 4 > size)
            return std::nullopt;
        flags = u16(data, at);
        offsets.append(at + 2);
        at += 4;
        at += (flags & Arg1And2AreWords) ? 4 : 2;
        if (flags & WeHaveATwoByTwo)
            at += 8;
        else if (flags & WeHaveAnXAndYScale)
            at += 4;
        else if (flags & WeHaveAScale)
            at += 2;
        if (at > size)
            return std::nullopt;
    } while (flags & MoreComponents);
    if (flags & WeHaveInstructions) {
        if (at + 2 > size || at + 2 + u16(data, at) > size)
            return std::nullopt;
    }
    return offsets;
}

// Decides, once per glyph, whether a glyph can be written as it is: a simple glyph whose data
// holds together, or a composite whose components all can, with no cycle among them and no more
// than MaxComponentDepth levels of composites.
class GlyphCheck
{
public:
    using Span = std::function<std::pair<quint32, quint32>(quint32)>;

    GlyphCheck(const QByteArray& glyf, int glyphCount, Span span)
        : m_glyf(glyf)
        , m_glyphCount(glyphCount)
        , m_span(std::move(span))
    {}

    bool writable(quint32 glyph)
    {
        const int result = height(glyph, 0);
        if (result == TooDeep) {
            // Too deep from here; the glyphs below may be fine when reached on their own.
            for (const quint32 pending : std::as_const(m_path))
                m_state.remove(pending);
            m_path.clear();
            m_state.insert(glyph, Broken);
            return false;
        }
        return result >= 0;
    }

private:
    // A glyph's height (0 for a simple or empty glyph, one more than its tallest component for a
    // composite), or one of these.
    enum Result { Broken = -1, TooDeep = -2, InProgress = -3 };

    int height(quint32 glyph, int depth)
    {
        if (glyph >= quint32(m_glyphCount))
            return Broken;
        const auto known = m_state.constFind(glyph);
        if (known != m_state.constEnd()) {
            if (*known == InProgress) // a cycle
                return Broken;
            return *known >= 0 && depth + *known > MaxComponentDepth ? TooDeep : *known;
        }
        if (depth > MaxComponentDepth)
            return TooDeep;

        const auto [offset, length] = m_span(glyph);
        if (length == 0)
            return remember(glyph, 0);
        if (length < GlyphHeaderSize)
            return remember(glyph, Broken);
        const char* data = m_glyf.constData() + offset;
        if (s16(data, 0) >= 0)
            return remember(glyph, simpleGlyphHoldsTogether(data, length) ? 0 : Broken);

        const auto components = componentIndexOffsets(data, length);
        if (!components)
            return remember(glyph, Broken);
        m_state.insert(glyph, InProgress);
        m_path.append(glyph);
        int tallest = 0;
        for (const qsizetype at : *components) {
            const int below = height(u16(data, at), depth + 1);
            if (below == TooDeep)
                return TooDeep; // unwound by writable()
            if (below == Broken) {
                tallest = Broken;
                break;
            }
            tallest = std::max(tallest, below);
        }
        m_path.removeLast();
        // A glyph on a cycle, or above one, is broken whichever glyph the walk started from.
        return remember(glyph, tallest == Broken ? Broken : tallest + 1);
    }

    int remember(quint32 glyph, int result)
    {
        m_state.insert(glyph, result);
        return result;
    }

    const QByteArray& m_glyf;
    int m_glyphCount;
    Span m_span;
    QHash<quint32, int> m_state;
    QList<quint32> m_path;
};

} // namespace

std::optional<TrueTypeFont> TrueTypeFont::read(const TableReader& tables)
{
    TrueTypeFont font;
    font.m_head = tables("head");
    font.m_hhea = tables("hhea");
    font.m_maxp = tables("maxp");
    font.m_hmtx = tables("hmtx");
    font.m_glyf = tables("glyf");
    const QByteArray loca = tables("loca");
    if (font.m_head.size() < HeadSize || font.m_hhea.size() < HheaSize ||
        font.m_maxp.size() < MaxpMinimumSize || font.m_glyf.isEmpty())
        return std::nullopt;

    const char* head = font.m_head.constData();
    if (u32(head, HeadMagicNumber) != HeadMagic)
        return std::nullopt;
    font.m_unitsPerEm = u16(head, HeadUnitsPerEm);
    if (font.m_unitsPerEm < 16 || font.m_unitsPerEm > 16384)
        return std::nullopt;
    for (int i = 0; i < 4; ++i)
        font.m_boundingBox[i] = s16(head, HeadXMin + 2 * i);
    const int locFormat = s16(head, HeadIndexToLocFormat);
    if (locFormat != 0 && locFormat != 1)
        return std::nullopt;

    const int glyphCount = u16(font.m_maxp.constData(), MaxpNumGlyphs);
    const char* hhea = font.m_hhea.constData();
    font.m_ascent = s16(hhea, HheaAscender);
    font.m_descent = s16(hhea, HheaDescender);
    font.m_hMetricCount = u16(hhea, HheaNumberOfHMetrics);
    if (font.m_hMetricCount < 1 || font.m_hMetricCount > glyphCount)
        return std::nullopt;
    // The left side bearings after the full metrics may be missing (they read as 0); the full
    // metrics may not.
    if (font.m_hmtx.size() < 4 * qsizetype(font.m_hMetricCount))
        return std::nullopt;

    const int entrySize = locFormat == 0 ? 2 : 4;
    if (loca.size() < qsizetype(entrySize) * (glyphCount + 1))
        return std::nullopt;
    font.m_loca.reserve(glyphCount + 1);
    quint32 previous = 0;
    for (int g = 0; g <= glyphCount; ++g) {
        const quint32 offset =
            locFormat == 0 ? quint32(u16(loca.constData(), 2 * g)) * 2 : u32(loca.constData(), 4 * g);
        if (offset < previous || offset > quint32(font.m_glyf.size()))
            return std::nullopt;
        font.m_loca.append(offset);
        previous = offset;
    }

    font.m_cvt = tables("cvt ");
    font.m_fpgm = tables("fpgm");
    font.m_prep = tables("prep");
    return font;
}

int TrueTypeFont::unitsPerEm() const
{
    return m_unitsPerEm;
}

int TrueTypeFont::glyphCount() const
{
    return int(m_loca.size()) - 1;
}

int TrueTypeFont::advance(quint32 glyph) const
{
    if (glyph >= quint32(glyphCount()))
        return 0;
    const quint32 metric = std::min(glyph, quint32(m_hMetricCount - 1));
    return u16(m_hmtx.constData(), 4 * qsizetype(metric));
}

int TrueTypeFont::leftSideBearing(quint32 glyph) const
{
    if (glyph >= quint32(glyphCount()))
        return 0;
    if (glyph < quint32(m_hMetricCount))
        return s16(m_hmtx.constData(), 4 * qsizetype(glyph) + 2);
    const qsizetype at = 4 * qsizetype(m_hMetricCount) + 2 * qsizetype(glyph - m_hMetricCount);
    return at + 2 <= m_hmtx.size() ? s16(m_hmtx.constData(), at) : 0;
}

std::array<int, 4> TrueTypeFont::boundingBox() const
{
    return m_boundingBox;
}

int TrueTypeFont::ascent() const
{
    return m_ascent;
}

int TrueTypeFont::descent() const
{
    return m_descent;
}

std::pair<quint32, quint32> TrueTypeFont::glyphSpan(quint32 glyph) const
{
    return {m_loca[glyph], m_loca[glyph + 1] - m_loca[glyph]};
}

QByteArray TrueTypeFont::subset(QList<quint32>& glyphs) const
{
    // A font needs at least one glyph (and one horizontal metric): give it the missing-glyph box.
    if (glyphs.isEmpty())
        glyphs.append(0);

    GlyphCheck check(m_glyf, glyphCount(), [this](quint32 glyph) { return glyphSpan(glyph); });
    // Each original glyph's first slot, which composites point at.
    QHash<quint32, quint32> slotOf;
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
        if (!slotOf.contains(glyphs[k]))
            slotOf.insert(glyphs[k], quint32(k));
    }

    QByteArray glyf;
    QByteArray hmtx;
    QList<quint32> loca;
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
        const quint32 glyph = glyphs[k];
        loca.append(quint32(glyf.size()));
        append16(hmtx, quint16(advance(glyph)));
        append16(hmtx, quint16(qint16(leftSideBearing(glyph))));
        if (glyph >= quint32(glyphCount()) || glyphSpan(glyph).second == 0 || !check.writable(glyph))
            continue;
        const auto [offset, length] = glyphSpan(glyph);
        QByteArray data = m_glyf.mid(offset, length);
        if (s16(data.constData(), 0) < 0) {
            // writable() has walked these records already.
            const auto components = componentIndexOffsets(data.constData(), data.size());
            for (const qsizetype at : *components) {
                const quint32 component = u16(data.constData(), at);
                auto slot = slotOf.constFind(component);
                if (slot == slotOf.constEnd()) {
                    slot = slotOf.insert(component, quint32(glyphs.size()));
                    glyphs.append(component);
                }
                put16(data, at, quint16(*slot));
            }
        }
        glyf += data;
        padTo4(glyf);
    }
    loca.append(quint32(glyf.size()));
    if (glyphs.size() > 0xFFFF)
        return {};
    const quint16 count = quint16(glyphs.size());

    QByteArray head = m_head;
    put32(head, HeadCheckSumAdjustment, 0);
    put16(head, HeadIndexToLocFormat, 1);
    QByteArray hhea = m_hhea;
    put16(hhea, HheaNumberOfHMetrics, count);
    QByteArray maxp = m_maxp;
    put16(maxp, MaxpNumGlyphs, count);
    QByteArray locaTable;
    locaTable.reserve(4 * loca.size());
    for (const quint32 offset : std::as_const(loca))
        append32(locaTable, offset);

    struct Table
    {
        const char* tag;
        QByteArray bytes;
    };
    QList<Table> tables = {{"glyf", glyf}, {"head", head},      {"hhea", hhea},
                           {"hmtx", hmtx}, {"loca", locaTable}, {"maxp", maxp}};
    if (!m_cvt.isEmpty())
        tables.append({"cvt ", m_cvt});
    if (!m_fpgm.isEmpty())
        tables.append({"fpgm", m_fpgm});
    if (!m_prep.isEmpty())
        tables.append({"prep", m_prep});
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return u32(a.tag, 0) < u32(b.tag, 0); });

    const quint16 tableCount = quint16(tables.size());
    quint16 entrySelector = 0;
    while ((2u << entrySelector) <= tableCount)
        ++entrySelector;
    const quint16 searchRange = quint16(16u << entrySelector);

    QByteArray font;
    append32(font, 0x00010000);
    append16(font, tableCount);
    append16(font, searchRange);
    append16(font, entrySelector);
    append16(font, quint16(tableCount * 16 - searchRange));
    quint32 offset = quint32(12 + 16 * tableCount);
    qsizetype headOffset = 0;
    for (const Table& table : std::as_const(tables)) {
        font.append(table.tag, 4);
        append32(font, checksum(table.bytes));
        append32(font, offset);
        append32(font, quint32(table.bytes.size()));
        if (qstrncmp(table.tag, "head", 4) == 0)
            headOffset = offset;
        offset += quint32((table.bytes.size() + 3) / 4 * 4);
    }
    for (const Table& table : std::as_const(tables)) {
        font += table.bytes;
        padTo4(font);
    }
    put32(font, headOffset + HeadCheckSumAdjustment, 0xB1B0AFBA - checksum(font));
    return font;
}
