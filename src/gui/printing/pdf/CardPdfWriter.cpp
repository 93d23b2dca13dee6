/*
 * Writes a PDF file by hand, one object at a time, straight to the device. start() puts the
 * header; setPicture() writes the card picture as a JPEG image object; writePage() turns each
 * PageScene into a compressed content stream and a page object; finish() writes the fonts gathered
 * over all pages, then the shared resources, page tree, catalog, information and cross-reference
 * table. Objects 1 to 4 have fixed numbers that the written text names directly, and newObject()
 * hands out the rest. startObject() records each object's byte offset from m_position for the
 * cross-reference table. Pages that show the picture must be written after setPicture(), and
 * finish() is called once, last.
 */
#include "gui/printing/pdf/CardPdfWriter.h"

#include "gui/printing/pdf/TrueTypeFont.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QtEndian>

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The objects every file has, by number; the rest are numbered as they come.
constexpr int kCatalog = 1;
constexpr int kPageTree = 2;
constexpr int kResources = 3;
constexpr int kInfo = 4;
constexpr int kFixedObjects = 4;

// A font's glyphs are written as four hex digits: the order in which the pages first show them.
constexpr int kMostSubsetGlyphs = 0x10000;

// Declared ahead so appendNumber() can write the whole part of a number.
void appendInt(std::string& out, qint64 value);

// Writes a number rounded to thousandths, followed by a space: 2.5 becomes 2500 thousandths,
// written as "2" then ".500" trimmed to ".5"; -1.25 gives "-1.25 "; -0.0004 rounds to 0 and gives
// "0 ". Values past 1e12 are written as 0, which also keeps value * 1000 inside qint64.
void appendNumber(std::string& out, double value)
{
    // Thousandths are finer than any printer's dot; trailing zeros are dropped.
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        value = 0;
    qint64 thousandths = qint64(std::llround(value * 1000));
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    appendInt(out, thousandths / 1000);
    int fraction = int(thousandths % 1000);
    if (fraction != 0) {
        char digits[4] = {'.', char('0' + fraction / 100), char('0' + fraction / 10 % 10),
                          char('0' + fraction % 10)};
        int length = 4;
        // Stops before the '.', because a non-zero fraction has at least one non-zero digit.
        while (digits[length - 1] == '0')
            --length;
        out.append(digits, size_t(length));
    }
    out += ' ';
}

// No trailing space, unlike appendNumber(): callers add their own separator. Any qint64 fits in 24
// characters, sign included.
void appendInt(std::string& out, qint64 value)
{
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

// Only the low 16 bits are written, as four upper-case hex digits: 0x1A3 gives "01A3".
void appendHex4(std::string& out, unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    out += digits[(value >> 12) & 0xF];
    out += digits[(value >> 8) & 0xF];
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

// Non-stroking colour, used by fills and text; components run from 0 to 1.
void appendFillColour(std::string& out, const QColor& colour)
{
    appendNumber(out, colour.redF());
    appendNumber(out, colour.greenF());
    appendNumber(out, colour.blueF());
    out += "rg\n";
}

// Stroking colour, used by the cut marks.
void appendStrokeColour(std::string& out, const QColor& colour)
{
    appendNumber(out, colour.redF());
    appendNumber(out, colour.greenF());
    appendNumber(out, colour.blueF());
    out += "RG\n";
}

// Adds the rectangle to the current path; callers end it with "f" to fill or "W n" to clip.
void appendRect(std::string& out, const QRectF& rect)
{
    appendNumber(out, rect.x());
    appendNumber(out, rect.y());
    appendNumber(out, rect.width());
    appendNumber(out, rect.height());
    out += "re\n";
}

// A text string of the file's information: UTF-16 with its byte-order mark, in hex.
std::string textString(const QString& text)
{
    // Iterating QChar yields UTF-16 code units, so a character outside the BMP goes out as its
    // surrogate pair: "AB" gives "<FEFF00410042>".
    std::string out = "<FEFF";
    for (const QChar c : text)
        appendHex4(out, c.unicode());
    out += '>';
    return out;
}

// A PostScript name made of the letters and digits of the font's names, after the six capitals
// that mark a subset: a hash of the font and of the glyphs the subset holds, so that another file's
// subset of the same font has another tag unless it holds the same glyphs.
std::string fontName(const QRawFont& font, const QByteArray& key, const QList<quint32>& glyphs)
{
    // Hashes the font's key, then each glyph as four big-endian bytes, so the tag changes with the
    // set and order of glyphs.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(key);
    for (const quint32 glyph : glyphs) {
        char bytes[4];
        qToBigEndian<quint32>(glyph, bytes);
        hash.addData(QByteArrayView(bytes, 4));
    }
    const QByteArray digest = hash.result();
    // The first eight bytes of the digest become one number whose six base-26 digits give the
    // letters.
    quint64 number = qFromBigEndian<quint64>(digest.constData());
    std::string name;
    for (int k = 0; k < 6; ++k, number /= 26)
        name += char('A' + number % 26);
    name += '+';
    const QString full = font.familyName() + QLatin1Char('-') + font.styleName();
    // Spaces and any other characters are dropped: family "Noto Sans" with style "Regular" gives
    // "NotoSans-Regular".
    for (const QChar c : full) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            name += char(c.unicode());
    }
    return name;
}

// The size and colour components of a JPEG file, read from its frame header; nothing when the
// file is not one that a PDF can show as it is: a baseline, extended or progressive JPEG with
// Huffman codes (SOF0 to SOF2) of 8 bits, grey or colour. Lossless, hierarchical and arithmetic
// coded files are not.
struct JpegFrame
{
    int width = 0;
    int height = 0;
    int components = 0;
};

// Walks the marker segments from the start-of-image marker until the first frame header.
std::optional<JpegFrame> jpegFrame(const QByteArray& data)
{
    // Bytes are read unsigned, so 0xFF compares as 255.
    const auto byte = [&](qsizetype at) { return int(uchar(data.at(at))); };
    // Must start with FF D8.
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 2 <= data.size()) {
        if (byte(at) != 0xFF)
            return std::nullopt;
        const int marker = byte(at + 1);
        // Advancing one byte makes the next 0xFF be read as the marker prefix.
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // TEM and RST0 to RST7 are two bytes long with no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a segment
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9 || marker == 0xD8) // the scan, or the end, before any frame
            return std::nullopt;
        if (at + 4 > data.size())
            return std::nullopt;
        // The length counts its own two bytes but not the marker.
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (length < 2 || at + 2 + length > data.size())
            return std::nullopt;
        // SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC), which are not frames.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Only C0, C1 and C2 pass. A length of 8 or more keeps byte(at + 9) inside data, since
            // at + 2 + length fits.
            if (marker > 0xC2 || length < 8)
                return std::nullopt;
            JpegFrame found;
            const int precision = byte(at + 4);
            // The frame header gives the height before the width.
            found.height = byte(at + 5) << 8 | byte(at + 6);
            found.width = byte(at + 7) << 8 | byte(at + 8);
            found.components = byte(at + 9);
            if (precision != 8 || found.width == 0 || found.height == 0 ||
                (found.components != 1 && found.components != 3))
                return std::nullopt;
            return found;
        }
        // Skips the marker and its segment.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

// One font program as embedded in the file; every QRawFont with the same key shares it, whatever
// its pixel size.
struct CardPdfWriter::Font
{
    QRawFont raw;
    QByteArray key;
    // Numbered from 1 in the order fonts are first met; 0 while the font cannot be read as
    // TrueType.
    int index = 0;  // the resource /F<index>
    // Reserved in fontFor() and written last in writeFont(), under this number.
    int object = 0; // the Type0 font
    std::optional<TrueTypeFont> trueType;
    // Code k of the texts (their CID) shows glyphs[k] of the font; 0, the missing-glyph box,
    // comes first. The subset numbers its glyphs afresh, and the font's CIDToGIDMap says which.
    QList<quint32> glyphs{0};
    // The reverse of glyphs: font glyph to code. It starts with 0 to 0, so the missing glyph never
    // takes a second code.
    QHash<quint32, quint16> subsetGlyph{{0, 0}};
    // Advance widths of the codes' glyphs, in thousandths of the font's size.
    std::vector<int> widths;
    // What each code stands for, when the font's own table says.
    QHash<quint16, QString> unicode;

    // An advance of 1024 units in a 2048-unit em gives 500. Called only when trueType is set.
    double widthOf(quint32 glyph) const
    {
        return trueType->unitsPerEm() > 0
                   ? std::round(trueType->advance(glyph) * 1000.0 / trueType->unitsPerEm())
                   : 0;
    }
};

// True only when every distinct font among the scene's own texts and its cards' texts reads as
// TrueType; the first one that does not makes the answer false.
bool CardPdfWriter::keepsText(const PageScene& scene)
{
    QList<QRawFont> checked;
    // checked is shared by both passes, so each font's tables are read at most once per scene.
    const auto keep = [&checked](const QList<PlacedGlyphs>& texts) {
        for (const PlacedGlyphs& text : texts) {
            if (checked.contains(text.font))
                continue;
            if (!TrueTypeFont::read([&text](const char* tag) { return text.font.fontTable(tag); }))
                return false;
            checked << text.font;
        }
        return true;
    };
    if (!keep(scene.texts))
        return false;
    return std::all_of(scene.cards.cbegin(), scene.cards.cend(),
                       [&keep](const PageScene::Card& card) { return keep(card.texts); });
}

// m_offsets holds the free entry and the four fixed objects before any object is numbered.
CardPdfWriter::CardPdfWriter(QIODevice* device, const QSizeF& pagePoints)
    : m_device(device)
    , m_page(pagePoints)
    , m_offsets(kFixedObjects + 1, 0)
    , m_zip(std::make_unique<z_stream_s>())
{
    *m_zip = z_stream_s{};
    // Without a working stream, m_zip is null and putStream() writes every stream uncompressed.
    if (deflateInit(m_zip.get(), Z_DEFAULT_COMPRESSION) != Z_OK)
        m_zip.reset();
}

// m_zip is non-null only when deflateInit() succeeded, so deflateEnd() pairs with it.
CardPdfWriter::~CardPdfWriter()
{
    if (m_zip)
        deflateEnd(m_zip.get());
}

// Takes a number without writing anything; startObject() later records where the object begins.
int CardPdfWriter::newObject()
{
    m_offsets.push_back(0);
    return int(m_offsets.size() - 1);
}

// m_position counts the bytes put so far, which is each object's offset in the cross-reference
// table.
void CardPdfWriter::startObject(int object)
{
    m_offsets[size_t(object)] = m_position;
    std::string head;
    appendInt(head, object);
    head += " 0 obj\n";
    put(head);
}

// After the first short or failed write, m_failed stays set, nothing more is written and
// m_position stops, so finish() can report the failure.
void CardPdfWriter::put(const char* data, qint64 size)
{
    if (m_failed || size == 0)
        return;
    if (m_device->write(data, size) != size) {
        m_failed = true;
        return;
    }
    m_position += size;
}

// Called by setPicture(), writePage() and finish(), so the header comes first whichever runs
// first, and only once.
void CardPdfWriter::start()
{
    if (m_started)
        return;
    m_started = true;
    // The second line's bytes above 127 tell transfer programs that the file is binary.
    put(std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
}

// One zlib stream serves every stream in the file: deflateReset() clears it for each new one.
void CardPdfWriter::putStream(int object, const std::string& entries, const char* data, qint64 size,
                              bool compress)
{
    if (compress && m_zip) {
        if (deflateReset(m_zip.get()) != Z_OK) {
            compress = false;
        } else {
            // deflateBound() gives the largest possible output, so a single Z_FINISH call must end
            // the stream; any other result falls back to the raw bytes.
            m_compressed.resize(deflateBound(m_zip.get(), uLong(size)));
            m_zip->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
            m_zip->avail_in = uInt(size);
            m_zip->next_out = m_compressed.data();
            m_zip->avail_out = uInt(m_compressed.size());
            if (deflate(m_zip.get(), Z_FINISH) == Z_STREAM_END) {
                data = reinterpret_cast<const char*>(m_compressed.data());
                // After the reset, total_out counts only this stream's bytes.
                size = qint64(m_zip->total_out);
            } else {
                compress = false;
            }
        }
    } else {
        compress = false;
    }
    startObject(object);
    std::string head = "<<";
    head += entries;
    head += " /Length ";
    // /Length is the size of the bytes as written, compressed or not.
    appendInt(head, size);
    if (compress)
        head += " /Filter /FlateDecode";
    head += " >>\nstream\n";
    put(head);
    put(data, size);
    put(std::string("\nendstream\nendobj\n"));
}

// Prefers the file's own JPEG bytes. It falls back to encoding the pixmap when the file cannot be
// read, cannot be shown as it is, or differs in size: a 1200 by 1800 file behind a 600 by 900
// pixmap is re-encoded.
void CardPdfWriter::setPicture(const QPixmap& picture, const QString& file)
{
    start();
    if (picture.isNull())
        return;
    QByteArray data;
    std::optional<JpegFrame> frame;
    QFile jpeg(file);
    if (!file.isEmpty() && jpeg.open(QIODevice::ReadOnly)) {
        data = jpeg.readAll();
        frame = jpegFrame(data);
        if (frame && (frame->width != picture.width() || frame->height != picture.height()))
            frame.reset();
    }
    if (!frame) {
        // Compressed as a PDF printer would: JPEG at a quality that shows no loss on paper.
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        // RGB888 drops any alpha, so the encoder writes three colour components.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB888);
        if (!writer.write(image))
            return;
        // The encoder's own output is parsed again for the size and components the image entries
        // need; if that fails, no image is written.
        frame = jpegFrame(data);
        if (!frame)
            return;
    }
    // The number is taken only once the data is ready, so a failed picture adds no object.
    m_pictureObject = newObject();
    std::string entries = " /Type /XObject /Subtype /Image /Width ";
    appendInt(entries, frame->width);
    entries += " /Height ";
    appendInt(entries, frame->height);
    entries += frame->components == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB";
    entries += " /BitsPerComponent 8 /Filter /DCTDecode";
    // Already compressed: written as it is, under its own filter.
    putStream(m_pictureObject, entries, data.constData(), data.size(), false);
}

// Looks up an exact QRawFont match first. It then looks for a font with the same family, style and
// "head" table, and only then reads a new one.
CardPdfWriter::Font& CardPdfWriter::fontFor(const QRawFont& raw)
{
    for (const auto& [known, font] : m_fontOf) {
        if (known == raw)
            return *font;
    }
    // Sizes of one font share its embedded program.
    const QByteArray key =
        raw.familyName().toUtf8() + '\n' + raw.styleName().toUtf8() + '\n' + raw.fontTable("head");
    for (const auto& font : m_fonts) {
        if (font->key == key) {
            m_fontOf.emplace_back(raw, font.get());
            return *font;
        }
    }
    auto font = std::make_unique<Font>();
    font->raw = raw;
    font->key = key;
    // When this fails, the Font is kept with index and object 0: appendText() draws its glyphs as
    // outlines, and finish() skips it.
    font->trueType = TrueTypeFont::read([&raw](const char* tag) { return raw.fontTable(tag); });
    if (font->trueType) {
        font->index = int(m_fonts.size()) + 1;
        font->object = newObject();
        // widths stays parallel to glyphs, which starts with glyph 0.
        font->widths.push_back(int(font->widthOf(0)));
    }
    m_fonts.push_back(std::move(font));
    m_fontOf.emplace_back(raw, m_fonts.back().get());
    return *m_fonts.back();
}

// Appends the glyph's outline, moved to its position, to the current path; the caller fills all
// outlines at once.
void CardPdfWriter::appendOutline(std::string& out, const QRawFont& font, quint32 glyph, const QPointF& at)
{
    const QPainterPath path = font.pathForGlyph(glyph).translated(at);
    for (int k = 0; k < path.elementCount(); ++k) {
        const QPainterPath::Element element = path.elementAt(k);
        if (element.isMoveTo()) {
            appendNumber(out, element.x);
            appendNumber(out, element.y);
            out += "m\n";
        } else if (element.isLineTo()) {
            appendNumber(out, element.x);
            appendNumber(out, element.y);
            out += "l\n";
        } else if (element.isCurveTo() && k + 2 < path.elementCount()) {
            for (int point = 0; point < 3; ++point) {
                appendNumber(out, path.elementAt(k + point).x);
                appendNumber(out, path.elementAt(k + point).y);
            }
            out += "c\n";
            k += 2;
        }
    }
}

void CardPdfWriter::appendText(std::string& out, const PlacedGlyphs& text)
{
    // The pixel size serves as the text size in page units. !(size > 0) also rejects NaN.
    const double size = text.font.pixelSize();
    if (text.glyphs.isEmpty() || !(size > 0))
        return;
    Font& font = fontFor(text.font);
    // A clip is set inside q, and the Q at the end drops it again.
    const bool cut = !text.clip.isNull();
    if (cut) {
        out += "q\n";
        appendRect(out, text.clip);
        out += "W n\n";
    }
    appendFillColour(out, text.colour);

    // Glyphs that cannot be written as text: all of them for a font that is not TrueType.
    QList<qsizetype> outlines;
    bool added = false;
    bool inText = false;
    bool inArray = false;
    bool inHex = false;
    double pen = 0; // where the next glyph goes without an adjustment
    double line = 0;
    // The shorter of the two lists bounds the loop, so a glyph without a position is dropped.
    const qsizetype count = std::min(text.glyphs.size(), text.positions.size());
    for (qsizetype k = 0; k < count; ++k) {
        const quint32 glyph = text.glyphs.at(k);
        const QPointF at = text.positions.at(k);
        quint16 subset = 0;
        if (!font.trueType) {
            outlines << k;
            continue;
        }
        const auto found = font.subsetGlyph.constFind(glyph);
        if (found != font.subsetGlyph.constEnd()) {
            subset = *found;
        } else if (font.glyphs.size() < kMostSubsetGlyphs) {
            subset = quint16(font.glyphs.size());
            font.glyphs << glyph;
            font.subsetGlyph.insert(glyph, subset);
            font.widths.push_back(int(font.widthOf(glyph)));
            added = true;
        } else {
            outlines << k;
            continue;
        }
        if (!inText) {
            out += "BT\n/F";
            appendInt(out, font.index);
            out += ' ';
            appendNumber(out, size);
            out += "Tf\n";
            inText = true;
        }
        double placed = at.x();
        // A new text matrix and TJ array start at each change of baseline. The -1 turns the glyphs
        // upright again inside the page's flipped coordinates.
        if (!inArray || at.y() != line) {
            if (inHex)
                out += '>';
            if (inArray)
                out += "] TJ\n";
            out += "1 0 0 -1 ";
            appendNumber(out, at.x());
            appendNumber(out, at.y());
            out += "Tm [";
            inArray = true;
            inHex = false;
            line = at.y();
        } else {
            // Thousandths of the size to move back by: positive draws the glyph closer.
            const double adjust = std::round((pen - at.x()) * 1000.0 / size);
            if (adjust != 0) {
                if (inHex)
                    out += '>';
                inHex = false;
                out += ' ';
                appendInt(out, qint64(adjust));
                out += ' ';
            }
            // The place is taken from the rounded adjustment, as a viewer will place the glyph, so
            // the next adjustment corrects any rounding left over.
            placed = pen - adjust * size / 1000.0;
        }
        if (!inHex) {
            out += '<';
            inHex = true;
        }
        appendHex4(out, subset);
        pen = placed + font.widths[subset] * size / 1000.0;
    }
    if (inHex)
        out += '>';
    if (inArray)
        out += "] TJ\n";
    if (inText)
        out += "ET\n";
    // All outlines form one path, filled in the text's colour set above.
    if (!outlines.isEmpty()) {
        for (const qsizetype k : std::as_const(outlines))
            appendOutline(out, text.font, text.glyphs.at(k), text.positions.at(k));
        out += "f\n";
    }
    if (cut)
        out += "Q\n";

    // Runs only when this call gave new codes. Only characters that map to a single glyph are
    // used, and a code keeps the first text found for it; code 0 gets none.
    if (added) {
        // What the new glyphs stand for, from the font's own map of characters to glyphs.
        const QString& chars = text.text;
        for (qsizetype at = 0; at < chars.size();) {
            // A surrogate pair is looked up as one character.
            const int length = chars.at(at).isHighSurrogate() && at + 1 < chars.size() ? 2 : 1;
            quint32 glyph = 0;
            int glyphs = 1;
            if (text.font.glyphIndexesForChars(chars.constData() + at, length, &glyph, &glyphs) &&
                glyphs == 1) {
                const auto subset = font.subsetGlyph.constFind(glyph);
                if (subset != font.subsetGlyph.constEnd() && *subset != 0 && !font.unicode.contains(*subset))
                    font.unicode.insert(*subset, chars.mid(at, length));
            }
            at += length;
        }
    }
}

// The image fills the unit square. Mapping y = 1 to bottom - height puts the picture's top row at
// the place's top: the place (10, 20, 100, 50) has its top row at 70 - 50 = 20.
void CardPdfWriter::appendPicture(std::string& out, const QRectF& place) const
{
    if (place.isNull() || m_pictureObject == 0)
        return;
    // The picture's top row at the top of its place.
    out += "q ";
    appendNumber(out, place.width());
    out += "0 0 ";
    appendNumber(out, -place.height());
    appendNumber(out, place.x());
    appendNumber(out, place.bottom());
    out += "cm /Im1 Do Q\n";
}

// m_content is a reused buffer. Each later step paints over the earlier ones: clip, background,
// boxes, texts, cards, then marks.
void CardPdfWriter::writePage(const PageScene& scene)
{
    start();
    m_content.clear();
    // Points from the top-left corner, as the scene gives them.
    m_content += "1 0 0 -1 0 ";
    appendNumber(m_content, m_page.height());
    m_content += "cm\n";
    if (!scene.clip.isNull()) {
        appendRect(m_content, scene.clip);
        m_content += "W n\n";
    }
    // All background rectangles are filled as one path in one colour.
    if (!scene.backgroundRects.isEmpty()) {
        appendFillColour(m_content, scene.background);
        for (const QRectF& rect : scene.backgroundRects)
            appendRect(m_content, rect);
        m_content += "f\n";
    }
    for (const PageScene::Box& box : scene.boxes) {
        appendFillColour(m_content, box.colour);
        appendRect(m_content, box.rect);
        m_content += "f\n";
    }
    for (const PlacedGlyphs& text : scene.texts)
        appendText(m_content, text);
    // Each card's transform applies, inside q and Q, only to its picture and its texts.
    for (const PageScene::Card& card : scene.cards) {
        const QTransform& place = card.place;
        m_content += "q ";
        for (const double value :
             {place.m11(), place.m12(), place.m21(), place.m22(), place.dx(), place.dy()})
            appendNumber(m_content, value);
        m_content += "cm\n";
        appendPicture(m_content, card.picture);
        for (const PlacedGlyphs& text : card.texts)
            appendText(m_content, text);
        m_content += "Q\n";
    }
    if (!scene.marks.isEmpty()) {
        m_content += "q ";
        appendNumber(m_content, scene.markWidth);
        m_content += "w ";
        appendStrokeColour(m_content, scene.markColour);
        for (const QLineF& mark : scene.marks) {
            appendNumber(m_content, mark.x1());
            appendNumber(m_content, mark.y1());
            m_content += "m ";
            appendNumber(m_content, mark.x2());
            appendNumber(m_content, mark.y2());
            m_content += "l\n";
        }
        m_content += "S Q\n";
    }

    // The content stream is numbered and written before the page, so the page can name it.
    const int content = newObject();
    putStream(content, std::string(), m_content.data(), qint64(m_content.size()), true);
    const int page = newObject();
    m_pages.push_back(page);
    startObject(page);
    // Every page shares the fixed page tree and resources, and the same MediaBox.
    std::string object = "<< /Type /Page /Parent 2 0 R /Resources 3 0 R /MediaBox [0 0 ";
    appendNumber(object, m_page.width());
    appendNumber(object, m_page.height());
    object += "] /Contents ";
    appendInt(object, content);
    object += " 0 R >>\nendobj\n";
    put(object);
}

// Gives codes that no text character mapped to a Unicode value, found through the font's own
// character map.
void CardPdfWriter::addUnicodeOfShapedGlyphs(Font& font)
{
    // Glyphs that no character of the texts maps to: ligatures and other shaped forms. The font's
    // own table may map a character to them (U+FB03 to the "ffi" ligature); a ligature is written
    // out as its letters, and an Arabic letter's initial, middle, final or lone form as the letter.
    QHash<quint32, quint16> unmapped;
    for (qsizetype k = 1; k < font.glyphs.size(); ++k) {
        if (!font.unicode.contains(quint16(k)))
            unmapped.insert(font.glyphs.at(k), quint16(k));
    }
    if (unmapped.isEmpty())
        return;
    // Every BMP character in one string, with surrogates replaced by spaces, so that position c
    // holds character c and one call maps them all.
    QString characters(0x10000, QLatin1Char(' '));
    for (int c = 0; c < 0x10000; ++c) {
        if (!QChar::isSurrogate(char32_t(c)))
            characters[c] = QChar(c);
    }
    std::vector<quint32> glyphs(size_t(characters.size()), 0);
    int count = int(glyphs.size());
    if (!font.raw.glyphIndexesForChars(characters.constData(), int(characters.size()), glyphs.data(), &count))
        return;
    for (int c = 0; c < count && !unmapped.isEmpty(); ++c) {
        const auto found = unmapped.constFind(glyphs[size_t(c)]);
        // Glyph 0 means the character has no glyph in the font.
        if (found == unmapped.constEnd() || glyphs[size_t(c)] == 0)
            continue;
        const QChar character(c);
        // Compatibility and positional forms go out as their decomposition; other characters go
        // out as themselves.
        switch (character.decompositionTag()) {
        case QChar::Compat:
        case QChar::Initial:
        case QChar::Medial:
        case QChar::Final:
        case QChar::Isolated:
            font.unicode.insert(*found, character.decomposition());
            break;
        default:
            font.unicode.insert(*found, QString(character));
            break;
        }
        // The lowest character found for a glyph wins, and the loop ends once no glyph is left
        // unmapped.
        unmapped.erase(found);
    }
}

// Writes the program, the CIDToGIDMap, the descriptor, the CID font and the ToUnicode map. The
// Type0 font comes last, under the number reserved in fontFor().
void CardPdfWriter::writeFont(Font& font)
{
    const TrueTypeFont& trueType = *font.trueType;
    // Must come before the ToUnicode map is built, so that map includes the shaped glyphs.
    addUnicodeOfShapedGlyphs(font);
    const TrueTypeFont::Subset subset = trueType.subset(font.glyphs);
    const std::string name = fontName(font.raw, font.key, font.glyphs);
    // Converts font units to thousandths of the em: with 2048 units, an ascent of 1900 becomes
    // 928.
    const double unit = trueType.unitsPerEm() > 0 ? 1000.0 / trueType.unitsPerEm() : 1;

    // Without a program (HarfBuzz could not make one) the viewer draws the font it has by that
    // name; the text still reads.
    int file = 0;
    if (!subset.program.isEmpty()) {
        file = newObject();
        std::string entries = " /Length1 ";
        // /Length1 is the program's size before compression.
        appendInt(entries, subset.program.size());
        putStream(file, entries, subset.program.constData(), subset.program.size(), true);
    }
    // Two bytes a code: the number of its glyph in the program.
    std::string glyphMap;
    glyphMap.reserve(size_t(subset.glyphs.size()) * 2);
    for (const quint32 glyph : subset.glyphs) {
        // Big-endian: glyph 300 gives the bytes 0x01 and 0x2C.
        glyphMap += char(glyph >> 8 & 0xFF);
        glyphMap += char(glyph & 0xFF);
    }
    const int glyphMapObject = newObject();
    putStream(glyphMapObject, std::string(), glyphMap.data(), qint64(glyphMap.size()), true);

    const int descriptor = newObject();
    startObject(descriptor);
    // Flags 4 sets the descriptor's symbolic bit.
    std::string object = "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
    for (const int edge : trueType.boundingBox())
        appendNumber(object, std::round(edge * unit));
    object += "] /ItalicAngle 0 /Ascent ";
    appendNumber(object, std::round(trueType.ascent() * unit));
    object += "/Descent ";
    appendNumber(object, std::round(trueType.descent() * unit));
    object += "/CapHeight ";
    appendNumber(object, std::round(trueType.ascent() * unit));
    object += "/StemV 80";
    if (file != 0) {
        object += " /FontFile2 ";
        appendInt(object, file);
        object += " 0 R";
    }
    object += " >>\nendobj\n";
    put(object);

    const int cidFont = newObject();
    startObject(cidFont);
    object = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
    appendInt(object, descriptor);
    object += " 0 R /CIDToGIDMap ";
    appendInt(object, glyphMapObject);
    // One run of widths for consecutive codes from 0, one for each code in glyphs.
    object += " 0 R /W [0 [";
    for (const int width : font.widths) {
        appendInt(object, width);
        object += ' ';
    }
    object += "]] >>\nendobj\n";
    put(object);

    // What the glyphs stand for, so that the text can be searched and copied.
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    QList<quint16> mapped = font.unicode.keys();
    // Codes go out in ascending order.
    std::sort(mapped.begin(), mapped.end());
    // Written in blocks of at most 100 entries, the most one beginbfchar section may hold.
    for (qsizetype from = 0; from < mapped.size(); from += 100) {
        const qsizetype block = std::min<qsizetype>(100, mapped.size() - from);
        appendInt(map, block);
        map += " beginbfchar\n";
        for (qsizetype k = from; k < from + block; ++k) {
            map += '<';
            appendHex4(map, mapped.at(k));
            map += "> <";
            // The text goes out as UTF-16 code units in hex.
            for (const QChar c : font.unicode.value(mapped.at(k)))
                appendHex4(map, c.unicode());
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    const int toUnicode = newObject();
    putStream(toUnicode, std::string(), map.data(), qint64(map.size()), true);

    startObject(font.object);
    object =
        "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [";
    appendInt(object, cidFont);
    object += " 0 R] /ToUnicode ";
    appendInt(object, toUnicode);
    object += " 0 R >>\nendobj\n";
    put(object);
}

// Fonts are written before the resources, because writing them takes object numbers that the
// resources name. Only fonts read as TrueType appear there.
bool CardPdfWriter::finish()
{
    start();
    std::string resources = "<< /ProcSet [/PDF /Text /ImageB /ImageC]";
    if (m_pictureObject != 0) {
        resources += " /XObject << /Im1 ";
        appendInt(resources, m_pictureObject);
        resources += " 0 R >>";
    }
    resources += " /Font <<";
    for (const auto& font : m_fonts) {
        if (!font->trueType)
            continue;
        writeFont(*font);
        resources += " /F";
        appendInt(resources, font->index);
        resources += ' ';
        appendInt(resources, font->object);
        resources += " 0 R";
    }
    resources += " >> >>\nendobj\n";
    startObject(kResources);
    put(resources);

    startObject(kPageTree);
    std::string tree = "<< /Type /Pages /Kids [";
    // Pages are listed in the order writePage() wrote them.
    for (const int page : m_pages) {
        appendInt(tree, page);
        tree += " 0 R ";
    }
    tree += "] /Count ";
    appendInt(tree, qint64(m_pages.size()));
    tree += " >>\nendobj\n";
    put(tree);

    startObject(kCatalog);
    put(std::string("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"));

    startObject(kInfo);
    std::string info = "<< /Producer " + textString(QStringLiteral("Tessaline"));
    if (!m_title.isEmpty())
        info += " /Title " + textString(m_title);
    if (!m_creator.isEmpty())
        info += " /Creator " + textString(m_creator);
    // The date is UTC, marked by the trailing Z.
    info += " /CreationDate (D:" +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss")).toStdString() +
            "Z) >>\nendobj\n";
    put(info);

    // The table's own offset, which startxref gives.
    const qint64 table = m_position;
    std::string xref = "xref\n0 ";
    appendInt(xref, qint64(m_offsets.size()));
    // Object 0 is the free list's head, with generation 65535.
    xref += "\n0000000000 65535 f \n";
    char entry[24];
    for (size_t object = 1; object < m_offsets.size(); ++object) {
        // Each entry is exactly 20 bytes: a ten-digit offset, a five-digit generation, "n" and a
        // two-byte line end.
        std::snprintf(entry, sizeof(entry), "%010lld 00000 n \n", static_cast<long long>(m_offsets[object]));
        xref += entry;
    }
    xref += "trailer\n<< /Size ";
    appendInt(xref, qint64(m_offsets.size()));
    xref += " /Root 1 0 R /Info 4 0 R >>\nstartxref\n";
    appendInt(xref, table);
    xref += "\n%%EOF\n";
    put(xref);
    // False when any write failed, even if everything after it was skipped.
    return !m_failed;
}
