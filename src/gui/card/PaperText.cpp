#include "gui/card/PaperText.h"

#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Answers repeat from card to card, so few distinct texts are set; the store is emptied now and
// then all the same, whatever the list holds.
constexpr qsizetype kMostKept = 2048;

} // namespace

const QPaintDevice* PaperText::unitDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

PaperText::PaperText(const QFont& font, int mostLines)
    : m_font(font)
    , m_mostLines(std::max(1, mostLines))
{
    // Placed as the font designs it, the same at every size and on every device.
    m_font.setHintingPreference(QFont::PreferNoHinting);
}

void PaperText::forgetLayouts()
{
    m_largest.clear();
    m_sets.clear();
}

PaperText::Set PaperText::setAt(const QString& text, qreal width, qreal size, bool withGlyphs) const
{
    QFont font = m_font;
    font.setPointSizeF(size);
    QTextLayout layout(text, font, unitDevice());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(m_mostLines > 1 ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    Set set;
    set.fits = true;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, set.height));
        const qreal natural = line.naturalTextWidth();
        set.lines << QRectF((width - natural) / 2, set.height, natural, line.height());
        set.height += line.height();
        const int start = line.textStart();
        // A line too many, too wide, or begun other than after a space (Qt also breaks after a
        // hyphen) does not fit.
        if (layout.lineCount() > m_mostLines || line.naturalTextWidth() > width ||
            (start > 0 && !text.at(start - 1).isSpace()))
            set.fits = false;
    }
    layout.endLayout();
    if (withGlyphs)
        set.runs = layout.glyphRuns();
    return set;
}

bool PaperText::fitsIn(const Set& set, const QSizeF& box, const QSizeF& corners)
{
    if (!set.fits || set.height > box.height())
        return false;
    if (corners.isEmpty())
        return true;
    // Centred down the box, no line may reach into a corner.
    const qreal top = (box.height() - set.height) / 2;
    const QRectF topLeft(QPointF(0, 0), corners);
    const QRectF bottomLeft(QPointF(0, box.height() - corners.height()), corners);
    return std::none_of(set.lines.cbegin(), set.lines.cend(), [&](const QRectF& line) {
        const QRectF placed = line.translated(0, top);
        return placed.intersects(topLeft) || placed.intersects(bottomLeft);
    });
}

qreal PaperText::largestSize(const QString& text, const QSizeF& box, qreal most, const QSizeF& corners)
{
    const Key key{text, box.width(), box.height(), most, corners};
    const auto found = m_largest.constFind(key);
    if (found != m_largest.constEnd())
        return *found;
    if (m_largest.size() >= kMostKept)
        m_largest.clear();
    // The sizes in steps; a smaller size fits wherever a larger one does.
    int low = 1; // taken to fit: the smallest size
    int high = std::max(1, int(std::floor(most / Step)));
    const auto fits = [&](int steps) {
        return fitsIn(setAt(text, box.width(), steps * Step, false), box, corners);
    };
    if (fits(high)) {
        low = high;
    } else {
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle;
        }
    }
    return *m_largest.insert(key, low * Step);
}

const PaperText::Set& PaperText::kept(const QString& text, qreal width, qreal size)
{
    const Key key{text, width, 0, size, QSizeF()};
    const auto found = m_sets.constFind(key);
    if (found != m_sets.constEnd())
        return *found;
    if (m_sets.size() >= kMostKept)
        m_sets.clear();
    return *m_sets.insert(key, setAt(text, width, size, true));
}

void PaperText::appendGlyphs(QList<PlacedGlyphs>& texts, const QRectF& box, const QString& text, qreal size,
                             const QColor& colour)
{
    if (text.isEmpty())
        return;
    const Set& set = kept(text, box.width(), size);
    const QPointF origin(box.left(), box.top() + (box.height() - set.height) / 2);
    for (const QGlyphRun& run : set.runs)
        PlacedGlyphs::append(texts, run, colour, origin, text);
}
