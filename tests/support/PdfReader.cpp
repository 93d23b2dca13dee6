/*
 * Runs poppler's command-line tools and qpdf as child processes on one PDF and parses their text
 * output. The constructor calls pdfinfo, pdftotext and pdfimages once to fill the page sizes,
 * rotations, word boxes and image showings, which the const queries then read from memory. If a
 * tool fails, the constructor stops there, so the lists it had yet to fill stay empty and ok()
 * turns false. readingText, the qpdf counts and rendering run a tool again on each call, against
 * m_path. Pages are counted from 0 here and from 1 by the tools, so calls add one.
 */
#include "support/PdfReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>

bool PdfReader::toolsAvailable(QString* why)
{
    // Each tool is paired with the Debian package the message names; they are checked in order, so
    // `why` names the first one missing.
    const std::pair<const char*, const char*> tools[] = {{"pdfinfo", "poppler-utils"},
                                                         {"pdftotext", "poppler-utils"},
                                                         {"pdfimages", "poppler-utils"},
                                                         {"pdftoppm", "poppler-utils"},
                                                         {"qpdf", "qpdf"}};
    for (const auto& [tool, package] : tools) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            *why = QStringLiteral("%1 is not installed (Debian package %2)")
                       .arg(QLatin1String(tool), QLatin1String(package));
            return false;
        }
    }
    return true;
}

QSizeF PdfReader::Image::shown() const
{
    // Without this guard a zero resolution would divide by zero; the empty size it returns is what
    // shownSize skips. Example: 300 pixels wide at 150 per inch is 2 inches, so 144 points.
    if (pixelsPerInch.width() <= 0 || pixelsPerInch.height() <= 0)
        return {};
    return QSizeF(pixels.width() / pixelsPerInch.width() * 72, pixels.height() / pixelsPerInch.height() * 72);
}

bool PdfReader::run(const QString& program, const QStringList& arguments, QByteArray* output,
                    const QList<int>& goodExitCodes)
{
    QProcess process;
    // A program that cannot start also fails waitForFinished, so it lands in the same error
    // branch.
    process.start(program, arguments);
    // A run that exceeds a minute, crashes, or exits with a code not in goodExitCodes counts as a
    // failure, and m_error then holds the command line and the tool's stderr.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        !goodExitCodes.contains(process.exitCode())) {
        m_error =
            QStringLiteral("%1 %2: %3")
                .arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    *output = process.readAllStandardOutput();
    return true;
}

PdfReader::PdfReader(const QString& path)
    : m_path(path)
{
    QByteArray output;
    if (!run(QStringLiteral("pdfinfo"), {path}, &output))
        return;
    const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption);
    // A missing Pages line gives an empty capture, which toInt turns into 0, so it falls into the
    // error below.
    const int pages = pagesLine.match(QString::fromUtf8(output)).captured(1).toInt();
    if (pages < 1) {
        m_error = QStringLiteral("pdfinfo found no pages in %1").arg(path);
        return;
    }

    // With a page range, pdfinfo prints one size line and one rotation line per page, which the
    // plain call does not.
    if (!run(QStringLiteral("pdfinfo"),
             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages), path},
             &output))
        return;
    const QRegularExpression sizeLine(QStringLiteral("^Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                      QRegularExpression::MultilineOption);
    const QRegularExpression rotationLine(QStringLiteral("^Page\\s+(\\d+) rot:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QString info = QString::fromUtf8(output);
    // The captured page number is ignored: sizes and rotations are appended in the order pdfinfo
    // lists them, so index 0 is the first line found.
    for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
        const auto match = it.next();
        m_pageSizes << QSizeF(match.captured(2).toDouble(), match.captured(3).toDouble());
    }
    for (auto it = rotationLine.globalMatch(info); it.hasNext();)
        m_rotations << it.next().captured(2).toInt();

    // pdftotext -bbox writes XHTML in which each page element holds word elements with xMin, yMin,
    // xMax and yMax in points.
    if (!run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, &output))
        return;
    QXmlStreamReader xml(output);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Each page element opens a new list; a word met before any page element has no list and
        // is dropped.
        if (xml.name() == QLatin1String("page")) {
            m_words.append(QList<Word>());
        } else if (xml.name() == QLatin1String("word") && !m_words.isEmpty()) {
            const auto attributes = xml.attributes();
            const QPointF topLeft(attributes.value(QLatin1String("xMin")).toDouble(),
                                  attributes.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(attributes.value(QLatin1String("xMax")).toDouble(),
                                      attributes.value(QLatin1String("yMax")).toDouble());
            // readElementText reads the word's text and also consumes its end tag.
            m_words.last().append({xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    if (xml.hasError()) {
        m_error = QStringLiteral("pdftotext -bbox: %1").arg(xml.errorString());
        return;
    }
    // Padding gives every page pdfinfo reported a word list, so words(page) has an entry to return
    // even when pdftotext listed fewer pages.
    while (m_words.size() < m_pageSizes.size())
        m_words.append(QList<Word>());

    if (!run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}, &output))
        return;
    const QStringList lines = QString::fromUtf8(output).split(u'\n');
    // The first two lines of `pdfimages -list` are the column heading and a rule. In each row,
    // field 0 is the page, 2 the type, 3 and 4 the width and height, 10 and 11 the object number
    // and generation, and 12 and 13 the pixels per inch.
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        // Rows whose type is not "image", such as smask rows, are skipped, as are short or blank
        // lines.
        if (fields.size() < 14 || fields.at(2) != QLatin1String("image"))
            continue;
        // The object is kept as "number generation", e.g. "12 0", which is what imageObjects
        // compares; the page number is made 0-based.
        m_images << Image{fields.at(0).toInt() - 1, fields.at(10) + u' ' + fields.at(11),
                          QSize(fields.at(3).toInt(), fields.at(4).toInt()),
                          QSizeF(fields.at(12).toDouble(), fields.at(13).toDouble())};
    }
}

QString PdfReader::textIn(int page, const QRectF& rect) const
{
    QList<Word> inside;
    // value() gives an empty list for a page out of range, so the result is then empty.
    for (const Word& word : m_words.value(page)) {
        // A word is placed by its centre, so a word that straddles the edge of rect counts on one
        // side only.
        if (rect.contains(word.box.center()))
            inside << word;
    }
    std::sort(inside.begin(), inside.end(),
              [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const Word& word : inside)
        texts << word.text;
    return texts.join(u' ');
}

QList<PdfReader::Word> PdfReader::wordsIn(int page, const QRectF& rect) const
{
    QList<Word> inside;
    for (const Word& word : m_words.value(page)) {
        if (rect.contains(word.box.center()))
            inside << word;
    }
    return inside;
}

QString PdfReader::linesIn(int page, const QRectF& rect) const
{
    QList<Word> inside = wordsIn(page, rect);
    // Words of one line share their middle to within half a word's height.
    std::sort(inside.begin(), inside.end(), [](const Word& a, const Word& b) {
        // Example: words 10 and 12 points high with centres at y 100 and 104 differ by 4, no more
        // than 5, so they are one line ordered by left edge; centres at 100 and 108 differ by 8,
        // so the higher word comes first.
        if (qAbs(a.box.center().y() - b.box.center().y()) > std::min(a.box.height(), b.box.height()) / 2)
            return a.box.center().y() < b.box.center().y();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const Word& word : std::as_const(inside))
        texts << word.text;
    return texts.join(u' ');
}

QString PdfReader::readingText(int page, const QRectF& rect)
{
    // pdftotext takes a crop box in whole pixels, and at -r 72 one pixel is one point, so the rect
    // is rounded outward to whole points.
    const QRect area = rect.toAlignedRect();
    QByteArray output;
    if (!run(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), QString::number(page + 1), QStringLiteral("-l"),
              QString::number(page + 1), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-x"),
              QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
              QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
              QString::number(area.height()), QStringLiteral("-nopgbrk"), m_path, QStringLiteral("-")},
             &output))
        return {};
    QString text = QString::fromUtf8(output);
    // These are the embedding marks LRE, RLE and PDF.
    text.remove(QRegularExpression(QStringLiteral("[\\x{202A}\\x{202B}\\x{202C}]")));
    return text;
}

PdfReader::Word PdfReader::find(int page, const QString& text) const
{
    // Words are searched in pdftotext's order; with no match, the default Word has an empty text
    // and a null box.
    for (const Word& word : m_words.value(page)) {
        if (word.text == text)
            return word;
    }
    return {};
}

QStringList PdfReader::allWords() const
{
    QStringList texts;
    for (const QList<Word>& page : m_words) {
        for (const Word& word : page)
            texts << word.text;
    }
    return texts;
}

int PdfReader::imageObjects(const QSize& pixels) const
{
    QStringList objects;
    for (const Image& image : m_images) {
        // An empty `pixels` matches every image; the object string removes repeats, so an image
        // shown on three pages counts once.
        if ((pixels.isEmpty() || image.pixels == pixels) && !objects.contains(image.object))
            objects << image.object;
    }
    return int(objects.size());
}

int PdfReader::imagesShown(const QSize& pixels) const
{
    return int(std::count_if(m_images.cbegin(), m_images.cend(),
                             [&](const Image& image) { return pixels.isEmpty() || image.pixels == pixels; }));
}

QSizeF PdfReader::shownSize(const QSize& pixels) const
{
    for (const Image& image : m_images) {
        // Showings whose resolution is unknown give an empty size and are passed over in favour of
        // a later one.
        if (image.pixels == pixels && !image.shown().isEmpty())
            return image.shown();
    }
    return {};
}

QByteArray PdfReader::unpacked()
{
    // qpdf's QDF form writes every object uncompressed and outside object streams; exit code 3
    // means it read the file with warnings.
    QByteArray output;
    if (!run(QStringLiteral("qpdf"),
             {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), m_path,
              QStringLiteral("-")},
             &output, {0, 3}))
        return {};
    return output;
}

int PdfReader::softMasks()
{
    const QByteArray file = unpacked();
    if (file.isEmpty())
        return -1;
    // "/SMask 12 0 R" (an image's alpha) or "/SMask <<" (a graphics state's mask); "/SMask /None"
    // is no mask.
    static const QRegularExpression mask(QStringLiteral("/SMask\\s*(\\d+\\s+\\d+\\s+R|<<)"));
    int count = 0;
    // fromLatin1 maps each byte to one character, so binary stream data cannot upset the decoding
    // before the match.
    for (auto it = mask.globalMatch(QString::fromLatin1(file)); it.hasNext(); it.next())
        ++count;
    return count;
}

int PdfReader::translucentStates()
{
    const QByteArray file = unpacked();
    if (file.isEmpty())
        return -1;
    // "/ca 0.5" (fills) or "/CA 0.5" (strokes) in a graphics state.
    static const QRegularExpression alpha(QStringLiteral("/(ca|CA)\\s+([0-9.]+)"));
    int count = 0;
    for (auto it = alpha.globalMatch(QString::fromLatin1(file)); it.hasNext();) {
        // A value of exactly 1 is opaque and is not counted; e.g. "/ca 0.5" and "/CA 1" give 1.
        if (it.next().captured(2).toDouble() < 1)
            ++count;
    }
    return count;
}

QImage PdfReader::render(int page, int dpi, bool grey)
{
    // pdftoppm writes the picture to its standard output when given no file name.
    QByteArray picture;
    const QString number = QString::number(page + 1);
    QStringList arguments{QStringLiteral("-r"),          QString::number(dpi),
                          QStringLiteral("-f"),          number,
                          QStringLiteral("-l"),          number,
                          QStringLiteral("-singlefile"), m_path};
    // -gray makes pdftoppm write PGM rather than PPM, which decides the format passed to fromData
    // below.
    if (grey)
        arguments.prepend(QStringLiteral("-gray"));
    if (!run(QStringLiteral("pdftoppm"), arguments, &picture))
        return {};
    const QImage image = QImage::fromData(picture, grey ? "PGM" : "PPM");
    if (image.isNull())
        m_error = QStringLiteral("pdftoppm gave no picture of page %1 of %2").arg(number, m_path);
    return image;
}

QImage PdfReader::pageImage(int page, int dpi)
{
    // A failed render gives a null image, and converting a null image gives a null image.
    return render(page, dpi, false).convertToFormat(QImage::Format_RGB32);
}

QImage PdfReader::landscapeImage(int page, int dpi)
{
    QImage image = render(page, dpi, true);
    if (image.isNull())
        return {};
    // A taller-than-wide rendering is taken as a landscape page laid onto portrait paper, and is
    // turned a quarter clockwise.
    if (image.height() > image.width())
        image = image.transformed(QTransform().rotate(90));
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QRectF PdfReader::landscapeInk(int page)
{
    const int dpi = 72;
    const QImage image = landscapeImage(page, dpi);
    // The bounds start inverted, so the first dark pixel sets all four; right stays -1 when none
    // is found.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Grayscale8 stores one byte per pixel, so line[x] is the pixel's grey level; 250 and
            // above counts as paper, so faint near-white pixels are left out.
            if (line[x] < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    // At 72 dpi a pixel is a point; e.g. dark pixels in columns 10 to 19 give a left of 10 and a
    // width of 10 points.
    const double point = 72.0 / dpi;
    return QRectF(left * point, top * point, (right - left + 1) * point, (bottom - top + 1) * point);
}

QStringList PdfReader::wordsRightOf(int page, double x) const
{
    QStringList texts;
    for (const Word& word : m_words.value(page)) {
        // Only the left edge is compared, so a word that starts exactly at x is included.
        if (word.box.left() >= x)
            texts << word.text;
    }
    return texts;
}
