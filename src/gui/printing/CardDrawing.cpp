/*
 * Draws one card from a CardPage in card points. The constructor sets up two FittedText layouts,
 * one for the title and one for the cells, with the card's fonts and boxes. texts() places them at
 * the geometry's offsets and adds the number line where asked. draw() paints the picture and those
 * texts under a transform; scene() hands back the same texts with the picture's rectangle for a
 * PDF writer; picture() draws onto a white image with the line inside the card.
 */
#include "gui/printing/CardDrawing.h"

#include "core/card/CardGeometry.h"
#include "gui/card/CardLook.h"
#include "gui/card/CardPicture.h"
#include "gui/printing/CardPage.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

namespace {

// A number line inside the card: below the grid, ending at its right edge.
constexpr qreal kInsideLineRight = 669;
constexpr qreal kInsideLineBaseline = 488;

} // namespace

CardDrawing::CardDrawing()
{
    // Both boxes sit at the origin with only their sizes set; texts() supplies each box's place on
    // the card.
    m_title.setFont(CardLook::titleFont());
    m_title.setBox(QRect(QPoint(0, 0), CardGeometry::TitleRect.size()));
    m_cell.setFont(CardLook::cellFont());
    m_cell.setBox(QRect(QPoint(0, 0), CardGeometry::CellSize));
}

QSizeF CardDrawing::cardSize()
{
    return QSizeF(CardPicture::Width, CardPicture::Height);
}

QList<PlacedGlyphs> CardDrawing::numberLine(const QString& text, qreal right, qreal baseline)
{
    QList<PlacedGlyphs> runs;
    if (text.isEmpty())
        return runs;
    QFont font = QGuiApplication::font();
    // With the painter's unit being the point, 8 pixels are 8 points.
    font.setPixelSize(8); // page units are points
    // Placed as the font designs it, the same on every printer and in the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // No glyphs when the text is empty or the layout made no line.
    if (!line.isValid())
        return runs;
    line.setPosition(QPointF(right - line.naturalTextWidth(), baseline - line.ascent()));
    const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
    for (const QGlyphRun& run : glyphRuns)
        runs << PlacedGlyphs{
            run.rawFont(), QColor(0x40, 0x40, 0x40), run.glyphIndexes(), run.positions(), text, {}};
    return runs;
}

QList<PlacedGlyphs> CardDrawing::texts(const CardPage& page, LinePlace line)
{
    QList<PlacedGlyphs> texts;
    const QColor colour = CardLook::textColour();
    // Only the top-left corner of the canvas rectangle is used; the size comes from the box set in
    // the constructor.
    const auto onCard = [](const QRect& inWindow) {
        return QPointF(CardGeometry::onCanvas(inWindow).topLeft());
    };
    m_title.appendGlyphs(texts, onCard(CardGeometry::TitleRect), page.title, colour);
    for (int k = 1; k <= CardGrid::CellCount; ++k)
        m_cell.appendGlyphs(texts, onCard(CardGeometry::cellRect(k)), page.cell(k), colour);
    if (line == LinePlace::Above)
        texts += numberLine(page.numberLine, cardSize().width(), -NumberBand + 9);
    else if (line == LinePlace::Inside)
        texts += numberLine(page.numberLine, kInsideLineRight, kInsideLineBaseline);
    return texts;
}

void CardDrawing::draw(QPainter& painter, const CardPage& page, const QTransform& place, LinePlace line)
{
    painter.save();
    // The transform is combined with the painter's own, and save/restore keeps it from reaching
    // the caller.
    painter.setTransform(place, true);
    if (!page.picture.isNull())
        painter.drawPixmap(QRectF(QPointF(0, 0), cardSize()), page.picture, QRectF(page.picture.rect()));
    for (const PlacedGlyphs& text : texts(page, line))
        text.paint(painter);
    painter.restore();
}

PageScene::Card CardDrawing::scene(const CardPage& page, const QTransform& place, LinePlace line)
{
    PageScene::Card card;
    card.place = place;
    // The scene records only where the picture goes, not the pixmap itself.
    if (!page.picture.isNull())
        card.picture = QRectF(QPointF(0, 0), cardSize());
    card.texts = texts(page, line);
    return card;
}

QImage CardDrawing::picture(const CardPage& page, qreal pixelsPerPoint)
{
    // RGB32 has no alpha, so the image is filled white first. At 2 pixels per point the card is
    // 1420 by 1022.
    QImage image(qRound(cardSize().width() * pixelsPerPoint), qRound(cardSize().height() * pixelsPerPoint),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    draw(painter, page, QTransform::fromScale(pixelsPerPoint, pixelsPerPoint), LinePlace::Inside);
    return image;
}
