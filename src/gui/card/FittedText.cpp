#include "gui/card/FittedText.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace {

// Answers repeat from card to card, so a box sees few distinct texts; its store is emptied now
// and then all the same, whatever the list holds.
constexpr int kMostLayouts = 512;

// A text drawn smaller keeps this much room at either end, so that no glyph touches an edge.
constexpr qreal kShrunkMargin = 1;

// No text is drawn smaller than this, in pixels; one still too wide is cut at the box's edges.
constexpr int kSmallestPixelSize = 4;

std::shared_ptr<QTextLayout> layOutLine(const QString& text, const QFont& font, qreal lineWidth)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(lineWidth);
    layout->endLayout();
    return layout;
}

qreal naturalWidth(const QTextLayout& layout)
{
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
}

} // namespace

FittedText::FittedText() = default;
FittedText::~FittedText() = default;

void FittedText::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    forgetLayouts();
}

void FittedText::setBox(const QRect& box)
{
    if (box == m_box)
        return;
    m_box = box;
    forgetLayouts();
}

void FittedText::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    forgetLayouts();
}

void FittedText::forgetLayouts()
{
    m_layouts.clear();
    m_glyphRuns.clear();
}

const QTextLayout& FittedText::laidOut(const QString& text)
{
    const auto found = m_layouts.constFind(text);
    if (found != m_layouts.constEnd())
        return **found;
    if (m_layouts.size() >= kMostLayouts)
        forgetLayouts();

    const QRect& area = m_box;
    QFont font = m_font;
    auto layout = layOutLine(text, font, area.width());
    qreal margin = 0;
    if (naturalWidth(*layout) > area.width()) {
        // Too wide: the size that the width ratio gives, then smaller while it is still too wide
        // (hinted glyphs do not scale exactly).
        margin = kShrunkMargin;
        const qreal room = area.width() - 2 * margin;
        const int fullSize = QFontInfo(font).pixelSize();
        int size = std::max(std::min(fullSize - 1, int(fullSize * room / naturalWidth(*layout))),
                            kSmallestPixelSize);
        for (;;) {
            font.setPixelSize(size);
            layout = layOutLine(text, font, area.width());
            if (naturalWidth(*layout) <= room || size <= kSmallestPixelSize)
                break;
            --size;
        }
    }

    if (layout->lineCount() > 0) {
        QTextLine line = layout->lineAt(0);
        const QRectF box = QRectF(area).adjusted(margin, 0, -margin, 0);
        const qreal width = line.naturalTextWidth();
        qreal x = box.left() + (box.width() - width) / 2; // a text still too wide overflows both ends
        if (m_alignment & Qt::AlignLeft)
            x = box.left();
        else if (m_alignment & Qt::AlignRight)
            x = box.right() - width;
        qreal y = box.top() + (box.height() - line.height()) / 2;
        if (m_alignment & Qt::AlignTop)
            y = box.top();
        else if (m_alignment & Qt::AlignBottom)
            y = box.bottom() - line.height();
        line.setPosition(QPointF(x, y));
    }
    return **m_layouts.insert(text, layout);
}

bool FittedText::isCut(const QString& text)
{
    // Only a text too wide even at the smallest size is cut at the box's edges.
    return naturalWidth(laidOut(text)) > m_box.width();
}

const QList<QGlyphRun>& FittedText::glyphRunsOf(const QString& text)
{
    const auto found = m_glyphRuns.constFind(text);
    if (found != m_glyphRuns.constEnd())
        return *found;
    return *m_glyphRuns.insert(text, laidOut(text).glyphRuns());
}

void FittedText::draw(QPainter& painter, const QPointF& origin, const QString& text)
{
    if (text.isEmpty())
        return;
    const QTextLayout& layout = laidOut(text);
    const bool cut = isCut(text);
    if (cut) {
        painter.save();
        painter.setClipRect(QRectF(m_box).translated(origin), Qt::IntersectClip);
    }
    layout.draw(&painter, origin);
    if (cut)
        painter.restore();
}

void FittedText::appendGlyphs(QList<PlacedGlyphs>& texts, const QPointF& origin, const QString& text,
                              const QColor& colour)
{
    if (text.isEmpty())
        return;
    const QRectF clip = isCut(text) ? QRectF(m_box).translated(origin) : QRectF();
    for (const QGlyphRun& run : glyphRunsOf(text))
        PlacedGlyphs::append(texts, run, colour, origin, text, clip);
}
