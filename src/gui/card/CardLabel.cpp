#include "gui/card/CardLabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace {

// Answers repeat from card to card, so a label sees few distinct texts; its store is emptied now
// and then all the same, whatever the list holds.
constexpr int kMostLayouts = 512;

// A text drawn smaller keeps this much room at either end, so that no glyph touches an edge.
constexpr qreal kShrunkMargin = 1;

// No text is drawn smaller than this, in pixels; one still too wide is cut at the label's edges.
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

CardLabel::CardLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

CardLabel::~CardLabel() = default;

const QTextLayout& CardLabel::laidOut(const QString& text)
{
    const QRect area = contentsRect();
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    if (area != m_layoutRect || alignment != m_layoutAlignment) {
        forgetLayouts();
        m_layoutRect = area;
        m_layoutAlignment = alignment;
    }
    const auto found = m_layouts.constFind(text);
    if (found != m_layouts.constEnd())
        return **found;
    if (m_layouts.size() >= kMostLayouts)
        forgetLayouts();

    QFont font = this->font();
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
        if (alignment & Qt::AlignLeft)
            x = box.left();
        else if (alignment & Qt::AlignRight)
            x = box.right() - width;
        qreal y = box.top() + (box.height() - line.height()) / 2;
        if (alignment & Qt::AlignTop)
            y = box.top();
        else if (alignment & Qt::AlignBottom)
            y = box.bottom() - line.height();
        line.setPosition(QPointF(x, y));
    }
    return **m_layouts.insert(text, layout);
}

void CardLabel::forgetLayouts()
{
    m_layouts.clear();
    m_glyphRuns.clear();
}

const QList<QGlyphRun>& CardLabel::glyphRunsOf(const QString& text, const QTextLayout& layout)
{
    const auto found = m_glyphRuns.constFind(text);
    if (found != m_glyphRuns.constEnd())
        return *found;
    return *m_glyphRuns.insert(text, layout.glyphRuns());
}

void CardLabel::paintEvent(QPaintEvent*)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    drawOnto(painter, QPointF(0, 0), text());
}

void CardLabel::drawOnto(QPainter& painter, const QPointF& origin, const QString& content)
{
    if (content.isEmpty())
        return;
    // The pen a painter on the label starts with.
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    const QTextLayout& layout = laidOut(content);
    const bool cut = isCut(layout);
    if (cut) {
        painter.save();
        painter.setClipRect(QRectF(contentsRect()).translated(origin), Qt::IntersectClip);
    }
    layout.draw(&painter, origin);
    if (cut)
        painter.restore();
}

bool CardLabel::isCut(const QTextLayout& layout) const
{
    // Only a text too wide even at the smallest size is cut at the label's edges.
    return naturalWidth(layout) > contentsRect().width();
}

void CardLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetLayouts();
    QLabel::changeEvent(event);
}

bool CardLabel::drawsAsGlyphs() const
{
    const QBrush colour = palette().brush(foregroundRole());
    const QFont shown = font();
    return colour.style() == Qt::SolidPattern && colour.isOpaque() && !shown.underline() &&
           !shown.overline() && !shown.strikeOut();
}

QList<PlacedGlyphs> CardLabel::glyphsOf(const QList<OnPage>& labels, QList<OnPage>* alone)
{
    QList<PlacedGlyphs> texts;
    // Where the texts that share a font and colour are gathered; a cut text keeps its own.
    const auto gathering = [&](const QRawFont& font, const QColor& colour) {
        auto text = std::find_if(texts.begin(), texts.end(), [&](const PlacedGlyphs& other) {
            return other.clip.isNull() && other.font == font && other.colour == colour;
        });
        return text != texts.end() ? text
                                   : texts.insert(texts.end(), PlacedGlyphs{font, colour, {}, {}, {}, {}});
    };
    for (const auto& [label, origin, content] : labels) {
        if (content.isEmpty())
            continue;
        if (!label->drawsAsGlyphs()) {
            if (alone)
                alone->append({label, origin, content});
            continue;
        }
        const QColor colour = label->palette().color(label->foregroundRole());
        const QTextLayout& layout = label->laidOut(content);
        const bool cut = label->isCut(layout);
        for (const QGlyphRun& run : label->glyphRunsOf(content, layout)) {
            const QRawFont font = run.rawFont();
            auto text =
                cut ? texts.insert(
                          texts.end(),
                          PlacedGlyphs{
                              font, colour, {}, {}, {}, QRectF(label->contentsRect()).translated(origin)})
                    : gathering(font, colour);
            text->glyphs += run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (const QPointF& position : positions)
                text->positions << position + origin;
            text->text += content;
        }
    }
    return texts;
}

void CardLabel::drawTogether(QPainter& painter, const QList<OnPage>& labels)
{
    QList<OnPage> alone;
    const QList<PlacedGlyphs> texts = glyphsOf(labels, &alone);
    for (const auto& [label, origin, content] : std::as_const(alone))
        label->drawOnto(painter, origin, content);
    for (const PlacedGlyphs& text : texts)
        text.paint(painter);
}
