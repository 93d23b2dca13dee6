#include "gui/page/CardDrawing.h"

#include "core/card/CardGeometry.h"
#include "gui/card/CardLook.h"
#include "gui/card/CardPicture.h"
#include "gui/page/CardPage.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// An answer keeps this much room to its cell's sides, and to its top and foot, in card points.
constexpr qreal kCellPaddingAcross = 1;
constexpr qreal kCellPaddingDown = 2;

// The number line's font at `size` units, for layouts and metrics on PaperText::unitDevice().
QFont numberLineFont(qreal size)
{
    QFont font = QGuiApplication::font();
    // Placed as the font designs it, the same on every printer and in the PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(size);
    return font;
}

QFontMetricsF numberLineMetrics(qreal size)
{
    return QFontMetricsF(numberLineFont(size), PaperText::unitDevice());
}

qreal scaleOf(const QTransform& place)
{
    return std::sqrt(std::abs(place.determinant()));
}

} // namespace

CardDrawing::CardDrawing()
    : m_paperTitle(CardLook::titleFont(), 1)
    , m_paperCells(CardLook::paperCellFont(), CellLines)
{
    m_title.setFont(CardLook::titleFont());
    m_title.setBox(QRect(QPoint(0, 0), CardGeometry::TitleRect.size()));
    m_cell.setFont(CardLook::cellFont());
    m_cell.setBox(QRect(QPoint(0, 0), CardGeometry::CellSize));
}

QSizeF CardDrawing::cardSize()
{
    return QSizeF(CardPicture::Width, CardPicture::Height);
}

QRectF CardDrawing::cellTextBox(int k)
{
    return CardGeometry::cellBox(k).adjusted(kCellPaddingAcross, kCellPaddingDown, -kCellPaddingAcross,
                                             -kCellPaddingDown);
}

QRectF CardDrawing::titleBox()
{
    return QRectF(CardGeometry::onCanvas(CardGeometry::TitleRect));
}

QSizeF CardDrawing::cellCorners(int k)
{
    if (k != CardGrid::CentreCell)
        return QSizeF();
    // The picture's stars reach 15 points into the cell from each side; a line's box starts some
    // 2 points above its capitals.
    constexpr qreal kStar = 15;
    constexpr qreal kAboveCapitals = 2;
    return QSizeF(kStar - kCellPaddingAcross, kStar - kCellPaddingDown - kAboveCapitals);
}

std::array<qreal, CardGrid::CellCount> CardDrawing::cellSizes(const CardPage& page)
{
    std::array<qreal, CardGrid::CellCount> sizes{};
    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        const QString text = page.cell(k);
        if (!text.isEmpty())
            sizes[size_t(k - 1)] =
                m_paperCells.largestSize(text, cellTextBox(k).size(), MostCellSize, cellCorners(k));
    }
    // The card reads as one: the answers that reach a floor take the size they all reach; a
    // longer answer takes smaller type in its own cell only.
    for (const auto& [floor, below] :
         {std::pair(SharedFloor, MostCellSize + 1), std::pair(LongFloor, SharedFloor)}) {
        qreal shared = below;
        for (const qreal size : sizes) {
            if (size >= floor && size < below)
                shared = std::min(shared, size);
        }
        for (qreal& size : sizes) {
            if (size >= floor && size < below)
                size = shared;
        }
    }
    return sizes;
}

qreal CardDrawing::titleSize(const QString& title)
{
    return m_paperTitle.largestSize(title, titleBox().size(), MostTitleSize);
}

QRectF CardDrawing::numberLineBand()
{
    // Under the grid and its dark backing (3 points beyond the cells' borders), across it, down
    // to the picture's inner frame.
    const QRectF first = CardGeometry::cellBox(21);
    const QRectF last = CardGeometry::cellBox(25);
    const qreal top = last.bottom() + CardGeometry::CellInset + 4;
    constexpr qreal kInnerFrame = 499;
    return QRectF(first.left(), top, last.right() - first.left(), kInnerFrame - top);
}

qreal CardDrawing::numberLineSize(qreal scale)
{
    qreal size = NumberLineSize;
    if (scale > 0)
        size = std::max(size, LeastNumberLine / scale);
    // No larger than the band holds.
    const QFontMetricsF metrics = numberLineMetrics(NumberLineSize);
    const qreal most = numberLineBand().height() * NumberLineSize / (metrics.ascent() + metrics.descent());
    return std::floor(std::min(size, most) / PaperText::Step) * PaperText::Step;
}

qreal CardDrawing::numberLineSize(const QString& text, qreal scale)
{
    const qreal size = numberLineSize(scale);
    const qreal width = numberLineMetrics(size).horizontalAdvance(text);
    if (width <= numberLineBand().width())
        return size;
    return std::floor(size * numberLineBand().width() / width / PaperText::Step) * PaperText::Step;
}

QList<PlacedGlyphs> CardDrawing::numberLine(const QString& text, qreal right, qreal baseline, qreal size)
{
    QList<PlacedGlyphs> runs;
    if (text.isEmpty())
        return runs;
    QFont font = numberLineFont(size);
    // The one-a-sheet page's line keeps the pixel size it has always been drawn at.
    const bool pagesLine = size == 8;
    if (pagesLine)
        font.setPixelSize(8); // page units are points
    QTextLayout layout(text, font, pagesLine ? nullptr : PaperText::unitDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return runs;
    line.setPosition(QPointF(right - line.naturalTextWidth(), baseline - line.ascent()));
    const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
    for (const QGlyphRun& run : glyphRuns)
        runs << PlacedGlyphs{
            run.rawFont(), QColor(0x40, 0x40, 0x40), run.glyphIndexes(), run.positions(), text, {}};
    return runs;
}

QList<PlacedGlyphs> CardDrawing::texts(const CardPage& page, Look look, LinePlace line, qreal scale)
{
    QList<PlacedGlyphs> texts;
    const QColor colour = CardLook::textColour();
    if (look == Look::Window) {
        const auto onCard = [](const QRect& inWindow) {
            return QPointF(CardGeometry::onCanvas(inWindow).topLeft());
        };
        m_title.appendGlyphs(texts, onCard(CardGeometry::TitleRect), page.title, colour);
        for (int k = 1; k <= CardGrid::CellCount; ++k)
            m_cell.appendGlyphs(texts, onCard(CardGeometry::cellRect(k)), page.cell(k), colour);
    } else {
        if (!page.title.isEmpty())
            m_paperTitle.appendGlyphs(texts, titleBox(), page.title, titleSize(page.title), colour);
        const std::array<qreal, CardGrid::CellCount> sizes = cellSizes(page);
        for (int k = 1; k <= CardGrid::CellCount; ++k)
            m_paperCells.appendGlyphs(texts, cellTextBox(k), page.cell(k), sizes[size_t(k - 1)], colour);
    }
    if (line == LinePlace::OnCard && !page.numberLine.isEmpty()) {
        const qreal size = numberLineSize(page.numberLine, scale);
        const QFontMetricsF metrics = numberLineMetrics(size);
        const QRectF band = numberLineBand();
        const qreal baseline =
            band.top() + (band.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
        texts += numberLine(page.numberLine, band.right(), baseline, size);
    }
    return texts;
}

PageScene::Card CardDrawing::scene(const CardPage& page, const QTransform& place, Look look, LinePlace line)
{
    PageScene::Card card;
    card.place = place;
    if (!page.picture.isNull()) {
        card.picture = QRectF(QPointF(0, 0), cardSize());
        card.pixmap = page.picture;
    }
    card.texts = texts(page, look, line, scaleOf(place));
    return card;
}

void CardDrawing::draw(QPainter& painter, const CardPage& page, const QTransform& place, LinePlace line)
{
    PageScene scene;
    scene.cards << this->scene(page, place, Look::Paper, line);
    scene.paint(painter);
}

QImage CardDrawing::picture(const CardPage& page, qreal pixelsPerPoint)
{
    QImage image(qRound(cardSize().width() * pixelsPerPoint), qRound(cardSize().height() * pixelsPerPoint),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // A picture is the card at its full size: one card point a point.
    PageScene scene;
    scene.cards << this->scene(page, QTransform::fromScale(pixelsPerPoint, pixelsPerPoint));
    scene.paint(painter);
    return image;
}
