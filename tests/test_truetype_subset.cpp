/*
 * Tests a TrueType subsetter. FontTables loads a font's tables from a system file through
 * QRawFont, can damage or rebuild them, and hands them to TrueTypeFont::read as a tag-to-bytes
 * reader. subset() takes a glyph list, appends the components of composites to it in place, and
 * returns an sfnt whose glyph k is list entry k. readSfnt checks that file's directory, padding
 * and checksums, and QRawFont loads it so outlines and advances can be compared with the original.
 * The tests need DejaVu Sans, DejaVu Sans Bold and Nimbus Sans at the fixed paths below.
 */
#include "gui/printing/pdf/TrueTypeFont.h"

#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// Fixed system paths: the tests assume these fonts are installed there.
const QString kDejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString kDejaVuSansBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
const QString kNimbusSans = QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf");

// Big-endian fields of a table; 0 past its end.
quint32 field(const QByteArray& bytes, qsizetype at, int size)
{
    // Bytes are read big-endian, and any byte past the end counts as zero. A truncated table gives
    // 0 instead of an out-of-range read; bytes 01 02 read as 0x0102.
    quint32 value = 0;
    for (int k = 0; k < size; ++k)
        value = value << 8 | (at + k < bytes.size() ? quint8(bytes.at(at + k)) : 0);
    return value;
}

quint16 u16(const QByteArray& bytes, qsizetype at)
{
    return quint16(field(bytes, at, 2));
}

qint16 s16(const QByteArray& bytes, qsizetype at)
{
    // The same two bytes read as signed, so 0xFFFF gives -1, the marker of a composite glyph.
    return qint16(field(bytes, at, 2));
}

quint32 u32(const QByteArray& bytes, qsizetype at)
{
    return field(bytes, at, 4);
}

void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    // Writes in place with no bounds check; the caller must keep at + 2 within the array.
    qToBigEndian<quint16>(value, bytes.data() + at);
}

void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToBigEndian<quint32>(value, bytes.data() + at);
}

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    put16(bytes, 0, value);
    return bytes;
}

// The sfnt table checksum: the bytes are zero-padded to a multiple of 4 and summed as big-endian
// 32-bit words, wrapping on overflow. One byte 0x01 gives 0x01000000.
quint32 wordSum(const QByteArray& bytes)
{
    QByteArray padded = bytes;
    while (padded.size() % 4 != 0)
        padded.append('\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += u32(padded, at);
    return sum;
}

bool isComposite(const QByteArray& glyph)
{
    // A glyph's first int16, the contour count, is negative for a composite. Empty glyphs, shorter
    // than the 10-byte header, are never composite.
    return glyph.size() >= 10 && s16(glyph, 0) < 0;
}

// The component glyph indices of a composite glyph from a font known to be sound.
QList<quint32> componentsOf(const QByteArray& glyph)
{
    QList<quint32> components;
    // Component records start after the 10-byte header: a contour count and four bounding-box
    // values.
    qsizetype at = 10;
    quint16 flags = 0;
    do {
        // Each record starts with flags and then a glyph index.
        flags = u16(glyph, at);
        components.append(u16(glyph, at + 2));
        // The offset arguments take two 16-bit words when flag 0x0001 is set, otherwise two bytes.
        at += 4 + ((flags & 0x0001) ? 4 : 2);
        // Then the transform: 8 bytes for a 2×2 matrix, 4 for separate x and y scales, 2 for one
        // scale, or none. A record from compositeOf moves `at` from 10 to 18.
        at += (flags & 0x0080) ? 8 : (flags & 0x0040) ? 4 : (flags & 0x0008) ? 2 : 0;
    } while (flags & 0x0020);
    return components;
}

// A composite glyph of one component drawn at the origin, with `bbox` copied from a glyph.
QByteArray compositeOf(quint32 component, const QByteArray& bboxFrom, quint16 extraFlags = 0)
{
    // A contour count of -1 marks the glyph as a composite.
    QByteArray glyph = be16(quint16(-1));
    // Bytes 2 to 9 are the four bounding-box values of the glyph it copies from.
    glyph += bboxFrom.mid(2, 8);
    glyph += be16(0x0003 | extraFlags); // ARG_1_AND_2_ARE_WORDS | ARGS_ARE_XY_VALUES
    glyph += be16(quint16(component));
    // Offsets 0 and 0 as two words, making an 18-byte glyph unless the extra flags claim data that
    // never follows.
    glyph += be16(0) + be16(0);
    return glyph;
}

// A font's tables, which the cases below damage before the subsetter reads them. Glyph data can be
// edited one glyph at a time; glyf and loca (long) are then written again from the glyphs.
struct FontTables
{
    explicit FontTables(const QString& path)
    {
        // Opened only to read tables, so the pixel size does not matter.
        const QRawFont font(path, 12, QFont::PreferNoHinting);
        // "cvt " keeps its trailing space because every table tag is four characters.
        for (const char* tag : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep"})
            tables[tag] = font.fontTable(tag);
        // The head field at offset 50 chooses the loca format: 0 for 16-bit entries stored halved,
        // anything else for 32-bit offsets.
        const bool shortLoca = s16(tables["head"], 50) == 0;
        const int count = u16(tables["maxp"], 4);
        const QByteArray& loca = tables["loca"];
        // A short entry is doubled, so 0x0010 means byte 32 of glyf.
        auto offset = [&](int g) { return shortLoca ? quint32(u16(loca, 2 * g)) * 2 : u32(loca, 4 * g); };
        // Glyph g runs from entry g to entry g + 1, so numGlyphs + 1 loca entries are read.
        for (int g = 0; g < count; ++g)
            glyphs.append(tables["glyf"].mid(offset(g), offset(g + 1) - offset(g)));
    }

    TrueTypeFont::TableReader reader()
    {
        // After edits, glyf is rebuilt by concatenating the glyphs, and loca is rebuilt in the
        // long format with one start offset per glyph plus a final end offset.
        if (glyphsEdited) {
            QByteArray glyf;
            QByteArray loca;
            for (const QByteArray& glyph : std::as_const(glyphs)) {
                loca += be16(0) + be16(0);
                put32(loca, loca.size() - 4, quint32(glyf.size()));
                glyf += glyph;
            }
            loca += be16(0) + be16(0);
            put32(loca, loca.size() - 4, quint32(glyf.size()));
            tables["glyf"] = glyf;
            tables["loca"] = loca;
            // Sets the loca format field to 1, since loca was just written with 32-bit entries.
            put16(tables["head"], 50, 1);
            // Cleared so later calls reuse the rebuilt tables instead of rebuilding them again.
            glyphsEdited = false;
        }
        // The reader refers to this object's tables, so edits made after this call are still seen.
        // An absent tag gives an empty array, which is how the "missing" damages are presented.
        return [this](const char* tag) { return tables.count(tag) ? tables.at(tag) : QByteArray(); };
    }

    // Gives `glyph` the left side bearing of `from` (FreeType places an unhinted outline by it), and
    // its advance where the glyph has one of its own.
    void copyMetrics(quint32 glyph, quint32 from)
    {
        QByteArray& hmtx = tables["hmtx"];
        // The hhea field at offset 34 is numberOfHMetrics, the count of full advance-and-bearing
        // pairs.
        const quint32 metrics = u16(tables["hhea"], 34);
        // Below numberOfHMetrics the bearing sits in a 4-byte pair; above it, in the bare bearing
        // array after the pairs. With 10 metrics, glyph 3's bearing is at 14 and glyph 12's at 44.
        auto lsbAt = [&](quint32 g) { return g < metrics ? 4 * g + 2 : 4 * metrics + 2 * (g - metrics); };
        // Glyphs past the full metrics share the last pair's advance, at 4 × (metrics − 1).
        auto advanceAt = [&](quint32 g) { return 4 * std::min(g, metrics - 1); };
        put16(hmtx, lsbAt(glyph), u16(hmtx, lsbAt(from)));
        // Only a glyph with its own pair gets a new advance; writing the shared one would change
        // other glyphs too.
        if (glyph < metrics)
            put16(hmtx, advanceAt(glyph), u16(hmtx, advanceAt(from)));
    }

    bool shortLoca() const { return s16(tables.at("head"), 50) == 0; }
    int locaEntry() const { return shortLoca() ? 2 : 4; }

    std::map<QByteArray, QByteArray> tables;
    QList<QByteArray> glyphs;
    bool glyphsEdited = false;
};

quint32 glyphOf(const QString& path, QChar c)
{
    const QRawFont font(path, 12, QFont::PreferNoHinting);
    // The first glyph of the character, or 0 when the string maps to none.
    return font.glyphIndexesForString(QString(c)).value(0);
}

// The glyphs that draw `text`, 0 first, each once.
QList<quint32> glyphsFor(const QString& path, const QString& text)
{
    const QRawFont font(path, 12, QFont::PreferNoHinting);
    // Glyph 0 is put first so it stays glyph 0, the missing glyph, in the subset. The rest keep
    // the order in which they first appear.
    QList<quint32> glyphs{0};
    for (const quint32 glyph : font.glyphIndexesForString(text)) {
        if (!glyphs.contains(glyph))
            glyphs.append(glyph);
    }
    return glyphs;
}

// The tables of an sfnt, or an error saying what about its structure is wrong: the directory, the
// padding, each table's checksum and the whole file's checksum.
QString readSfnt(const QByteArray& font, std::map<QByteArray, QByteArray>& tables)
{
    // A subset must be padded to a whole number of 4-byte words.
    if (font.size() < 12 || font.size() % 4 != 0)
        return QStringLiteral("file size %1").arg(font.size());
    // The version every sfnt with TrueType outlines starts with.
    if (u32(font, 0) != 0x00010000)
        return QStringLiteral("sfnt version");
    const int count = u16(font, 4);
    int selector = 0;
    // selector becomes floor(log2(count)). For 9 tables it becomes 3, so searchRange must be 128
    // and rangeShift 9 × 16 − 128 = 16.
    while ((2 << selector) <= count)
        ++selector;
    if (u16(font, 6) != 16 << selector || u16(font, 8) != selector ||
        u16(font, 10) != count * 16 - (16 << selector))
        return QStringLiteral("searchRange/entrySelector/rangeShift");
    if (font.size() < 12 + 16 * count)
        return QStringLiteral("directory past the end");
    quint32 previousTag = 0;
    qsizetype headAt = -1;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * i;
        const quint32 tag = u32(font, entry);
        // Strictly increasing tags, which also rejects a table listed twice.
        if (i > 0 && tag <= previousTag)
            return QStringLiteral("tags not sorted");
        previousTag = tag;
        const quint32 offset = u32(font, entry + 8);
        const quint32 length = u32(font, entry + 12);
        // Each table must start on a 4-byte boundary and end inside the file.
        if (offset % 4 != 0 || qsizetype(offset) + length > font.size())
            return QStringLiteral("table %1 misplaced").arg(QString::fromLatin1(font.mid(entry, 4)));
        QByteArray table = font.mid(offset, length);
        // The bytes from a table's end to the next multiple of 4 must all be zero.
        const QByteArray padding = font.mid(offset + length, (4 - length % 4) % 4);
        if (padding.count('\0') != padding.size())
            return QStringLiteral("padding not zero");
        const QByteArray name = font.mid(entry, 4);
        tables[name] = table;
        if (name == "head") {
            headAt = offset;
            // head's checksum is taken with its adjustment field, bytes 8 to 11, set to zero; the
            // map keeps the table as stored.
            put32(table, 8, 0);
        }
        if (wordSum(table) != u32(font, entry + 4))
            return QStringLiteral("checksum of %1").arg(QString::fromLatin1(name));
    }
    if (headAt < 0)
        return QStringLiteral("no head");
    QByteArray withoutAdjustment = font;
    put32(withoutAdjustment, headAt + 8, 0);
    // The adjustment must equal the fixed constant minus the sum of the whole file with that field
    // zeroed.
    if (u32(font, headAt + 8) != 0xB1B0AFBA - wordSum(withoutAdjustment))
        return QStringLiteral("checkSumAdjustment");
    return {};
}

QString describe(const QPainterPath& path)
{
    // Each element's type and coordinates as text, so outlines compare exactly and a failure
    // prints both.
    QStringList elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        elements.append(QStringLiteral("%1(%2,%3)").arg(int(e.type)).arg(e.x).arg(e.y));
    }
    return elements.join(QLatin1Char(' '));
}

// Each glyph k of `subset` against glyph glyphs[k] of `original`: the same outline element by
// element, the same advance. An empty string when all agree.
QString compareGlyphs(const QRawFont& original, const QRawFont& subset, const QList<quint32>& glyphs)
{
    // Subset glyph k is compared with original glyph glyphs[k]. The first mismatch, of outline or
    // advance, is returned.
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
        const QPainterPath expected = original.pathForGlyph(glyphs[k]);
        const QPainterPath actual = subset.pathForGlyph(quint32(k));
        if (describe(expected) != describe(actual))
            return QStringLiteral("outline of %1 (was %2):\n  %3\n  %4")
                .arg(k)
                .arg(glyphs[k])
                .arg(describe(actual), describe(expected));
        const qreal expectedAdvance = original.advancesForGlyphIndexes({glyphs[k]}).value(0).x();
        const qreal actualAdvance = subset.advancesForGlyphIndexes({quint32(k)}).value(0).x();
        if (expectedAdvance != actualAdvance)
            return QStringLiteral("advance of %1: %2, not %3").arg(k).arg(actualAdvance).arg(expectedAdvance);
    }
    return {};
}

} // namespace

class TestTrueTypeSubset : public QObject
{
    Q_OBJECT

private slots:
    void subsetDrawsTheSameGlyphs_data();
    void subsetDrawsTheSameGlyphs();
    void readsTheFontsMetrics();
    void compositesOfCompositesAreFollowed();
    void componentChains_data();
    void componentChains();
    void outOfRangeAndRepeatedGlyphs();
    void anEmptyListGetsTheMissingGlyph();
    void damagedTables_data();
    void damagedTables();
    void fontWithoutGlyfIsRefused();
};

// Glyphs of a few texts, accented letters among them (DejaVu draws those as composites); the subset
// loaded by FreeType draws every glyph as the original does.
void TestTrueTypeSubset::subsetDrawsTheSameGlyphs_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasComposites");

    QTest::newRow("answer") << kDejaVuSans << QStringLiteral("Answer 12") << false;
    QTest::newRow("bingo bold") << kDejaVuSansBold << QStringLiteral("Bingo") << false;
    QTest::newRow("accents") << kDejaVuSans << QStringLiteral("Café Müller, ñandú, Åsa, Łódź, Ærø") << true;
    QTest::newRow("accents bold") << kDejaVuSansBold << QStringLiteral("Ça déjà vu? Über Ōsaka!") << true;
}

void TestTrueTypeSubset::subsetDrawsTheSameGlyphs()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(bool, hasComposites);

    FontTables tables(path);
    // The font reads its tables through the callback rather than from a file.
    const auto font = TrueTypeFont::read(tables.reader());
    QVERIFY(font);
    const QList<quint32> asked = glyphsFor(path, text);
    // A copy, since subset() appends component glyphs to the list it is given.
    QList<quint32> glyphs = asked;
    const QByteArray program = font->subset(glyphs);

    std::map<QByteArray, QByteArray> written;
    QCOMPARE(readSfnt(program, written), QString());
    // The glyphs asked for stay first, in their order, and components only follow them.
    QCOMPARE(glyphs.mid(0, asked.size()), asked);
    // A subset writes one full metric per glyph, so numGlyphs and numberOfHMetrics both equal the
    // list length and hmtx holds 4 bytes per glyph.
    QCOMPARE(qsizetype(u16(written["maxp"], 4)), glyphs.size());
    QCOMPARE(qsizetype(u16(written["hhea"], 34)), glyphs.size());
    QCOMPARE(written["hmtx"].size(), 4 * glyphs.size());
    // The subset's loca is long, with one more entry than glyphs, each a multiple of 4.
    QCOMPARE(int(s16(written["head"], 50)), 1);
    QCOMPARE(written["loca"].size(), 4 * (glyphs.size() + 1));
    for (qsizetype k = 0; k <= glyphs.size(); ++k)
        QCOMPARE(u32(written["loca"], 4 * k) % 4, 0u);
    // The hinting programs come along unchanged.
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        QVERIFY2(!tables.tables[tag].isEmpty(), tag);
        QCOMPARE(written[tag], tables.tables[tag]);
    }

    // Every composite's components were written too.
    int composites = 0;
    // Glyph ids here are the original font's, so the original glyph data is searched for
    // composites.
    for (const quint32 glyph : std::as_const(glyphs)) {
        if (!isComposite(tables.glyphs[glyph]))
            continue;
        ++composites;
        for (const quint32 component : componentsOf(tables.glyphs[glyph]))
            QVERIFY2(glyphs.contains(component), qPrintable(QString::number(component)));
    }
    if (hasComposites) {
        QVERIFY(composites > 0);
        QVERIFY(glyphs.size() > asked.size());
    }
    // Glyphs are appended exactly when some composite among them needs components.
    QCOMPARE(glyphs.size() > asked.size(), composites > 0);

    const int em = font->unitsPerEm();
    // Both fonts are loaded at unitsPerEm pixels so that outline coordinates come out in font
    // units, making exact comparison meaningful.
    const QRawFont original(path, em, QFont::PreferNoHinting);
    const QRawFont subset(program, em, QFont::PreferNoHinting);
    QVERIFY(subset.isValid());
    QCOMPARE(subset.unitsPerEm(), original.unitsPerEm());
    QCOMPARE(compareGlyphs(original, subset, glyphs), QString());
}

void TestTrueTypeSubset::readsTheFontsMetrics()
{
    FontTables tables(kDejaVuSans);
    const auto font = TrueTypeFont::read(tables.reader());
    QVERIFY(font);
    const QRawFont original(kDejaVuSans, 2048, QFont::PreferNoHinting);
    QCOMPARE(font->unitsPerEm(), int(original.unitsPerEm()));
    QCOMPARE(font->glyphCount(), tables.glyphs.size());
    // Glyphs with a full metric and glyphs past numberOfHMetrics (which share the last advance).
    const int metrics = u16(tables.tables["hhea"], 34);
    QVERIFY(metrics < font->glyphCount());
    // The missing glyph, 'W', the last glyph with a full metric, the first sharing its advance,
    // and the last glyph.
    const QList<quint32> probes{0, glyphOf(kDejaVuSans, QLatin1Char('W')), quint32(metrics - 1),
                                quint32(metrics), quint32(font->glyphCount() - 1)};
    for (const quint32 glyph : probes)
        QCOMPARE(qreal(font->advance(glyph)), original.advancesForGlyphIndexes({glyph}).value(0).x());
    // A glyph past the end, even 0xFFFFFFFF, has advance 0.
    QCOMPARE(font->advance(quint32(font->glyphCount())), 0);
    QCOMPARE(font->advance(0xFFFFFFFFu), 0);

    QVERIFY(qAbs(font->ascent() - original.ascent()) <= 1);
    // TrueTypeFont's descent is negative below the baseline, while QRawFont's is positive, hence
    // the sign flip.
    QVERIFY(qAbs(-font->descent() - original.descent()) <= 1);
    const auto box = font->boundingBox();
    // The box is used as xMin, yMin, xMax, yMax.
    QVERIFY(box[0] < 0 && box[1] < 0 && box[2] > font->unitsPerEm() && box[3] > font->ascent() - 1);
    // Every outline lies inside the head box.
    const QRectF drawn = original.pathForGlyph(glyphOf(kDejaVuSans, QLatin1Char('W'))).boundingRect();
    // Qt's y grows downward, so the outline's top is negated before it is compared with the box's
    // top.
    QVERIFY(drawn.left() >= box[0] && drawn.right() <= box[2] && -drawn.top() <= box[3]);
}

// A composite built from a composite: both components' components are written, and the outline
// drawn is the inner composite's.
void TestTrueTypeSubset::compositesOfCompositesAreFollowed()
{
    FontTables tables(kDejaVuSans);
    const quint32 eacute = glyphOf(kDejaVuSans, QChar(0xE9));
    QVERIFY(isComposite(tables.glyphs[eacute]));
    // The last glyph is overwritten so the font keeps its glyph count.
    const quint32 outer = quint32(tables.glyphs.size() - 1);
    tables.glyphs[outer] = compositeOf(eacute, tables.glyphs[eacute]);
    // The new glyph takes é's bearing and advance so FreeType places it as é.
    tables.copyMetrics(outer, eacute);
    tables.glyphsEdited = true;
    const auto font = TrueTypeFont::read(tables.reader());
    QVERIFY(font);

    QList<quint32> glyphs{0, outer};
    const QByteArray program = font->subset(glyphs);
    // The asked glyphs, then é, found as the outer glyph's component, then é's own components.
    QList<quint32> expected{0, outer, eacute};
    expected += componentsOf(tables.glyphs[eacute]);
    QCOMPARE(glyphs, expected);

    const QRawFont original(kDejaVuSans, 2048, QFont::PreferNoHinting);
    const QRawFont subset(program, 2048, QFont::PreferNoHinting);
    QVERIFY(subset.isValid());
    // Glyph 1, the outer composite, draws exactly as é.
    QCOMPARE(describe(subset.pathForGlyph(1)), describe(original.pathForGlyph(eacute)));
    QVERIFY(subset.pathForGlyph(1).elementCount() > 0);
    for (qsizetype k = 2; k < glyphs.size(); ++k)
        QCOMPARE(describe(subset.pathForGlyph(quint32(k))), describe(original.pathForGlyph(glyphs[k])));
}

// A chain of composites, each built from the next, the last from 'e': written whole while no
// deeper than real fonts go, and as an empty glyph beyond that.
void TestTrueTypeSubset::componentChains_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("topFirst");
    QTest::addColumn<bool>("written");

    QTest::newRow("1") << 1 << true << true;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("16") << 16 << true << true;
    QTest::newRow("17") << 17 << true << false;
    QTest::newRow("17, shorter part first") << 17 << false << false;
    QTest::newRow("300") << 300 << true << false;
    QTest::newRow("300, shorter part first") << 300 << false << false;
}

void TestTrueTypeSubset::componentChains()
{
    QFETCH(int, length);
    QFETCH(bool, topFirst);
    QFETCH(bool, written);

    FontTables tables(kDejaVuSans);
    const quint32 e = glyphOf(kDejaVuSans, QLatin1Char('e'));
    QVERIFY(!isComposite(tables.glyphs[e]));
    // The chain takes the last `length` glyphs of the font.
    const quint32 top = quint32(tables.glyphs.size() - length);
    for (int i = 0; i < length; ++i) {
        const quint32 glyph = top + quint32(i);
        // Each link points to the next, and the last one to 'e', a simple glyph.
        tables.glyphs[glyph] = compositeOf(i + 1 < length ? glyph + 1 : e, tables.glyphs[e]);
        tables.copyMetrics(glyph, e);
    }
    tables.glyphsEdited = true;
    const auto font = TrueTypeFont::read(tables.reader());
    QVERIFY(font);

    // The top of the chain and the highest link short enough to be written (the top itself when the
    // whole chain is), in either order: what one walk learnt must not decide the other.
    const quint32 lowest = top + quint32(std::max(0, length - 16));
    QList<quint32> glyphs = topFirst ? QList<quint32>{0, top, lowest} : QList<quint32>{0, lowest, top};
    // The subset slot holding the top, whichever order it was asked in.
    const quint32 topSlot = topFirst ? 1 : 2;
    const QByteArray program = font->subset(glyphs);
    std::map<QByteArray, QByteArray> tablesWritten;
    QCOMPARE(readSfnt(program, tablesWritten), QString());
    QCOMPARE(glyphs.last(), e);
    // At most 16 new glyphs are appended however long the chain is. Length 17 asks for {0, top,
    // top + 1} and adds top + 2 to top + 16 and 'e'.
    QCOMPARE(glyphs.size(), 3 + std::min(length, 16));

    const QRawFont original(kDejaVuSans, 2048, QFont::PreferNoHinting);
    const QRawFont subset(program, 2048, QFont::PreferNoHinting);
    QVERIFY(subset.isValid());
    const QString drawn = describe(original.pathForGlyph(e));
    // A chain too deep leaves the top as an empty outline, while the reachable link still draws
    // 'e'.
    QCOMPARE(describe(subset.pathForGlyph(topSlot)), written ? drawn : QString());
    QCOMPARE(describe(subset.pathForGlyph(3 - topSlot)), drawn);
    for (qsizetype k = 3; k < glyphs.size(); ++k)
        QCOMPARE(describe(subset.pathForGlyph(quint32(k))), drawn);
}

void TestTrueTypeSubset::outOfRangeAndRepeatedGlyphs()
{
    FontTables tables(kDejaVuSans);
    const auto font = TrueTypeFont::read(tables.reader());
    QVERIFY(font);
    const quint32 a = glyphOf(kDejaVuSans, QLatin1Char('A'));
    const quint32 eacute = glyphOf(kDejaVuSans, QChar(0xE9));
    // glyphCount and 0xFFFFFFFF lie past the font; 'A' and é each appear twice.
    QList<quint32> glyphs{0, a, quint32(font->glyphCount()), a, 0xFFFFFFFFu, eacute, eacute};
    const QList<quint32> asked = glyphs;
    const QByteArray program = font->subset(glyphs);
    std::map<QByteArray, QByteArray> written;
    QCOMPARE(readSfnt(program, written), QString());
    QCOMPARE(glyphs.mid(0, asked.size()), asked);
    // é's components are appended once, though é was asked for twice.
    QCOMPARE(glyphs.size(), asked.size() + componentsOf(tables.glyphs[eacute]).size());

    const QRawFont original(kDejaVuSans, 2048, QFont::PreferNoHinting);
    const QRawFont subset(program, 2048, QFont::PreferNoHinting);
    QVERIFY(subset.isValid());
    // Slots 2 and 4, the out-of-range glyphs, are written empty with advance 0.
    for (const quint32 missing : {2u, 4u}) {
        QVERIFY(subset.pathForGlyph(missing).isEmpty());
        QCOMPARE(subset.advancesForGlyphIndexes({missing}).value(0).x(), 0.0);
    }
    // The remaining slots, the appended components 7 and 8 among them, match the original.
    for (const qsizetype k : {0, 1, 3, 5, 6, 7, 8}) {
        QCOMPARE(describe(subset.pathForGlyph(quint32(k))), describe(original.pathForGlyph(glyphs[k])));
        QCOMPARE(subset.advancesForGlyphIndexes({quint32(k)}).value(0).x(),
                 original.advancesForGlyphIndexes({glyphs[k]}).value(0).x());
    }
    // Both copies of the composite point at the same components.
    QCOMPARE(written["glyf"].mid(u32(written["loca"], 4 * 5),
                                 u32(written["loca"], 4 * 6) - u32(written["loca"], 4 * 5)),
             written["glyf"].mid(u32(written["loca"], 4 * 6),
                                 u32(written["loca"], 4 * 7) - u32(written["loca"], 4 * 6)));
}

void TestTrueTypeSubset::anEmptyListGetsTheMissingGlyph()
{
    FontTables tables(kDejaVuSans);
    const auto font = TrueTypeFont::read(tables.reader());
    QVERIFY(font);
    QList<quint32> glyphs;
    const QByteArray program = font->subset(glyphs);
    // An empty list becomes {0}: the missing glyph is always written.
    QCOMPARE(glyphs, QList<quint32>{0});
    const QRawFont original(kDejaVuSans, 2048, QFont::PreferNoHinting);
    const QRawFont subset(program, 2048, QFont::PreferNoHinting);
    QVERIFY(subset.isValid());
    QCOMPARE(compareGlyphs(original, subset, glyphs), QString());
}

using Damage = std::function<void(FontTables&, quint32 target)>;
// Lets Damage be a QTest data column.
Q_DECLARE_METATYPE(Damage)

// Tables damaged one way each. A damaged table structure makes the font unreadable; a damaged
// glyph (`target`, asked for with 'A' after it) is written empty, nothing of it appended, and the
// subset still loads.
void TestTrueTypeSubset::damagedTables_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("readable");

    // Writes a loca entry in the font's current format, halving the offset for short entries.
    auto setLoca = [](FontTables& t, int glyph, quint32 offset) {
        if (t.shortLoca())
            put16(t.tables["loca"], 2 * glyph, quint16(offset / 2));
        else
            put32(t.tables["loca"], 4 * glyph, offset);
    };
    auto locaAt = [](FontTables& t, int glyph) {
        return t.shortLoca() ? quint32(u16(t.tables["loca"], 2 * glyph)) * 2
                             : u32(t.tables["loca"], 4 * glyph);
    };
    // Marks the glyphs edited, so reader() rebuilds glyf and loca from them.
    auto editGlyph = [](FontTables& t, quint32 glyph, const QByteArray& data) {
        t.glyphs[glyph] = data;
        t.glyphsEdited = true;
    };

    // Rows down to "hmtx missing" break the table structure, and read must refuse the font.
    QTest::newRow("head truncated") << Damage([](FontTables& t, quint32) { t.tables["head"].truncate(53); })
                                    << false;
    QTest::newRow("head missing") << Damage([](FontTables& t, quint32) { t.tables.erase("head"); }) << false;
    QTest::newRow("head magic") << Damage([](FontTables& t, quint32) { put32(t.tables["head"], 12, 0); })
                                << false;
    QTest::newRow("unitsPerEm 0") << Damage([](FontTables& t, quint32) { put16(t.tables["head"], 18, 0); })
                                  << false;
    QTest::newRow("indexToLocFormat 2")
        << Damage([](FontTables& t, quint32) { put16(t.tables["head"], 50, 2); }) << false;
    QTest::newRow("hhea truncated") << Damage([](FontTables& t, quint32) { t.tables["hhea"].truncate(35); })
                                    << false;
    QTest::newRow("maxp truncated") << Damage([](FontTables& t, quint32) { t.tables["maxp"].truncate(5); })
                                    << false;
    QTest::newRow("numGlyphs 0") << Damage([](FontTables& t, quint32) { put16(t.tables["maxp"], 4, 0); })
                                 << false;
    QTest::newRow("numberOfHMetrics 0")
        << Damage([](FontTables& t, quint32) { put16(t.tables["hhea"], 34, 0); }) << false;
    QTest::newRow("numberOfHMetrics above numGlyphs")
        << Damage([](FontTables& t, quint32) { put16(t.tables["hhea"], 34, u16(t.tables["maxp"], 4) + 1); })
        << false;
    QTest::newRow("hmtx truncated in the full metrics") << Damage([](FontTables& t, quint32) {
        t.tables["hmtx"].truncate(4 * u16(t.tables["hhea"], 34) - 1);
    }) << false;
    QTest::newRow("loca truncated") << Damage([](FontTables& t, quint32) {
        t.tables["loca"].truncate(t.locaEntry() * u16(t.tables["maxp"], 4));
    }) << false;
    QTest::newRow("loca past glyf") << Damage([=](FontTables& t, quint32) {
        // The final loca entry points 4 bytes past the end of glyf.
        setLoca(t, u16(t.tables["maxp"], 4), quint32(t.tables["glyf"].size() + 4));
    }) << false;
    QTest::newRow("loca decreasing") << Damage([=](FontTables& t, quint32 target) {
        // The target's end offset is set 2 below its start.
        setLoca(t, int(target) + 1, locaAt(t, int(target)) - 2);
    }) << false;
    QTest::newRow("glyf truncated") << Damage([](FontTables& t, quint32) {
        t.tables["glyf"].truncate(t.tables["glyf"].size() / 2);
    }) << false;
    QTest::newRow("glyf missing") << Damage([](FontTables& t, quint32) { t.tables.erase("glyf"); }) << false;
    QTest::newRow("hmtx missing") << Damage([](FontTables& t, quint32) { t.tables.erase("hmtx"); }) << false;

    // Rows from here damage only the target glyph. The font is still read, and the target is
    // written empty.
    QTest::newRow("composite points at itself") << Damage([=](FontTables& t, quint32 target) {
        editGlyph(t, target, compositeOf(target, t.glyphs[target]));
    }) << true;
    QTest::newRow("composite points past the glyph count") << Damage([=](FontTables& t, quint32 target) {
        editGlyph(t, target, compositeOf(quint32(t.glyphs.size()), t.glyphs[target]));
    }) << true;
    QTest::newRow("composites point at each other") << Damage([=](FontTables& t, quint32 target) {
        // Two composites that point at each other form a cycle.
        editGlyph(t, target, compositeOf(target + 1, t.glyphs[target]));
        editGlyph(t, target + 1, compositeOf(target, t.glyphs[target]));
    }) << true;
    QTest::newRow("composite built from a broken composite") << Damage([=](FontTables& t, quint32 target) {
        editGlyph(t, target, compositeOf(target + 1, t.glyphs[target]));
        // The target's component points at itself.
        editGlyph(t, target + 1, compositeOf(target + 1, t.glyphs[target]));
    }) << true;
    QTest::newRow("component records run past the glyph") << Damage([=](FontTables& t, quint32 target) {
        // The flag promises another record, but the glyph ends after the first one.
        editGlyph(t, target, compositeOf(target + 1, t.glyphs[target], 0x0020)); // MORE_COMPONENTS
    }) << true;
    QTest::newRow("component transform runs past the glyph") << Damage([=](FontTables& t, quint32 target) {
        // The flag announces 8 bytes of matrix that are not there.
        editGlyph(t, target, compositeOf(target + 1, t.glyphs[target], 0x0080)); // WE_HAVE_A_TWO_BY_TWO
    }) << true;
    QTest::newRow("composite instructions run past the glyph") << Damage([=](FontTables& t, quint32 target) {
        editGlyph(t, target,
                  compositeOf(target + 1, t.glyphs[target], 0x0100) + be16(100)); // WE_HAVE_INSTRUCTIONS
    }) << true;
    QTest::newRow("composite header only")
        << Damage([=](FontTables& t, quint32 target) { editGlyph(t, target, t.glyphs[target].left(10)); })
        << true;
    QTest::newRow("glyph shorter than its header")
        << Damage([=](FontTables& t, quint32 target) { editGlyph(t, target, t.glyphs[target].left(6)); })
        << true;
    QTest::newRow("simple glyph cut in its points") << Damage([=](FontTables& t, quint32 target) {
        const quint32 o = glyphOf(kDejaVuSans, QLatin1Char('O'));
        // Half of 'O', cut inside its point data.
        editGlyph(t, target, t.glyphs[o].left(t.glyphs[o].size() / 2));
    }) << true;
    QTest::newRow("simple glyph with decreasing contour ends") << Damage([=](FontTables& t, quint32 target) {
        QByteArray o = t.glyphs[glyphOf(kDejaVuSans, QLatin1Char('O'))];
        // 'O' has two contours, whose end indices sit at offsets 10 and 12.
        QCOMPARE(s16(o, 0), 2);
        // The second contour's end is set below the first's.
        put16(o, 12, u16(o, 10) - 1);
        editGlyph(t, target, o);
    }) << true;
    QTest::newRow("simple glyph's flags repeat past its points")
        << Damage([=](FontTables& t, quint32 target) {
               // One contour of one point whose first flag repeats 200 times.
               QByteArray glyph = be16(1) + t.glyphs[target].mid(2, 8) + be16(0) + be16(0);
               glyph += QByteArray("\x09\xC8", 2) + QByteArray(400, '\0');
               editGlyph(t, target, glyph);
           })
        << true;
}

void TestTrueTypeSubset::damagedTables()
{
    QFETCH(Damage, damage);
    QFETCH(bool, readable);

    FontTables tables(kDejaVuSans);
    // é is the target because it is a composite, so dropping it also tests that none of its
    // components are appended.
    const quint32 target = glyphOf(kDejaVuSans, QChar(0xE9)); // é, a composite
    const quint32 a = glyphOf(kDejaVuSans, QLatin1Char('A'));
    QVERIFY(isComposite(tables.glyphs[target]));
    damage(tables, target);
    if (QTest::currentTestFailed())
        return;
    const auto font = TrueTypeFont::read(tables.reader());
    QCOMPARE(bool(font), readable);
    if (!font)
        return;

    QList<quint32> glyphs{0, target, a};
    const QByteArray program = font->subset(glyphs);
    // Nothing is appended for the damaged composite.
    QCOMPARE(glyphs, (QList<quint32>{0, target, a}));
    std::map<QByteArray, QByteArray> written;
    QCOMPARE(readSfnt(program, written), QString());
    // Equal start and end offsets make glyph 1 empty.
    QCOMPARE(u32(written["loca"], 4 * 1), u32(written["loca"], 4 * 2)); // the damaged glyph is empty

    const QRawFont original(kDejaVuSans, 2048, QFont::PreferNoHinting);
    const QRawFont subset(program, 2048, QFont::PreferNoHinting);
    QVERIFY(subset.isValid());
    QVERIFY(subset.pathForGlyph(1).isEmpty());
    // The damaged glyph keeps its original advance though its outline is gone.
    QCOMPARE(subset.advancesForGlyphIndexes({1}).value(0).x(),
             original.advancesForGlyphIndexes({target}).value(0).x());
    QCOMPARE(describe(subset.pathForGlyph(2)), describe(original.pathForGlyph(a)));
    QVERIFY(subset.pathForGlyph(2).elementCount() > 0);
}

void TestTrueTypeSubset::fontWithoutGlyfIsRefused()
{
    const QRawFont otf(kNimbusSans, 12, QFont::PreferNoHinting);
    QVERIFY(otf.isValid());
    QVERIFY(!otf.fontTable("CFF ").isEmpty());
    QVERIFY(!otf.fontTable("head").isEmpty());
    QVERIFY(!otf.fontTable("hmtx").isEmpty());
    // Nimbus Sans has head and hmtx but keeps its outlines in CFF, with no glyf, so read must
    // return no font.
    QVERIFY(!TrueTypeFont::read([&](const char* tag) { return otf.fontTable(tag); }));
}

QTEST_MAIN(TestTrueTypeSubset)
#include "test_truetype_subset.moc"
