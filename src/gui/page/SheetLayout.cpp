/*
 * Places cards on a sheet and turns the placement into a PageScene. `of` splits an area into one,
 * two or four equal shares and fits a card centred in each at one uniform scale, with optional cut
 * marks midway in the gaps; `around` places one card at natural size inside the window's picture
 * of itself; forBatch chooses between them by cards a sheet. scene() then pairs CardPages with the
 * places, and draw() paints what scene() builds.
 */
#include "gui/page/SheetLayout.h"

#include "gui/page/CardDrawing.h"
#include "gui/page/CardPage.h"

#include <QGlyphRun>
#include <QRegion>
#include <QTextLayout>

#include <algorithm>

QPageLayout::Orientation SheetLayout::orientation(PrintLayout::PerSheet perSheet)
{
    // Two cards stack in two rows, which suits a tall sheet; one or four suit a wide one.
    return perSheet == PrintLayout::PerSheet::Two ? QPageLayout::Portrait : QPageLayout::Landscape;
}

SheetLayout SheetLayout::of(PrintLayout::PerSheet perSheet, const QRectF& area, bool cutMarks)
{
    SheetLayout sheet;
    // Four makes 2 by 2, Two makes 1 column by 2 rows, anything else a single share.
    const int columns = perSheet == PrintLayout::PerSheet::Four ? 2 : 1;
    const int rows =
        perSheet == PrintLayout::PerSheet::Two || perSheet == PrintLayout::PerSheet::Four ? 2 : 1;
    const QSizeF share((area.width() - (columns - 1) * Gap) / columns,
                       (area.height() - (rows - 1) * Gap) / rows);
    const QSizeF box = CardDrawing::cardSize();
    // The card is 710 by 511 points; in a 355 by 300 share the scale is min(0.5, 0.587) = 0.5. The
    // floor at 0 stops an area smaller than its gaps from giving a negative scale.
    const qreal scale = std::max(0.0, std::min(share.width() / box.width(), share.height() / box.height()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each card is centred in its share: the room left beside or below it is split evenly
            // on both sides.
            const QPointF corner(
                area.left() + column * (share.width() + Gap) + (share.width() - box.width() * scale) / 2,
                area.top() + row * (share.height() + Gap) + (share.height() - box.height() * scale) / 2);
            sheet.places << QTransform(scale, 0, 0, scale, corner.x(), corner.y());
        }
    }
    if (cutMarks) {
        for (int row = 1; row < rows; ++row) {
            // For row 1 this is top + share height + half a Gap, the middle of the gap between the
            // rows.
            const qreal y = area.top() + row * share.height() + (row - 0.5) * Gap;
            sheet.marks << QLineF(area.left(), y, area.right(), y);
        }
        for (int column = 1; column < columns; ++column) {
            const qreal x = area.left() + column * share.width() + (column - 0.5) * Gap;
            sheet.marks << QLineF(x, area.top(), x, area.bottom());
        }
    }
    return sheet;
}

QRectF SheetLayout::boxOf(const QTransform& place)
{
    return place.mapRect(QRectF(QPointF(0, 0), CardDrawing::cardSize()));
}

SheetLayout SheetLayout::around(const WindowPage& window, const QPointF& corner, const QRectF& shown)
{
    SheetLayout sheet;
    sheet.window = window;
    sheet.windowCorner = corner;
    sheet.shown = shown;
    // No scaling: the card sits at its natural size, where the window draws it relative to the
    // window's own corner.
    sheet.places << QTransform::fromTranslate(corner.x() + window.cardCorner.x(),
                                              corner.y() + window.cardCorner.y());
    return sheet;
}

SheetLayout SheetLayout::forBatch(const PrintLayout& layout, const WindowPage& window,
                                  const QRectF& windowShown, const QRectF& cardsArea)
{
    // One card a sheet prints the window around its card at the batch corner; more cards a sheet
    // use the grid in the cards area.
    if (layout.perSheet == PrintLayout::PerSheet::One)
        return around(window, WindowPage::batchCorner(), windowShown);
    return of(layout.perSheet, cardsArea, layout.cutMarks);
}

namespace {

// A line of the window's text as glyphs on the page, laid out as the window lays it out.
void appendText(QList<PlacedGlyphs>& texts, const WindowPage::Text& text, const QPointF& corner)
{
    if (text.text.isEmpty())
        return;
    QTextLayout layout(text.text, text.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    // The line sits at the layout's top, so its glyphs lie one ascent down; taking the ascent off
    // puts their baseline on text.origin.
    const QPointF origin = corner + text.origin - QPointF(0, line.ascent());
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs)
        PlacedGlyphs::append(texts, run, text.colour, origin, text.text, text.clip.translated(corner));
}

// The window around its card on a one-card page.
void addWindow(PageScene& scene, const WindowPage& window, const QPointF& corner, const QRectF& shown)
{
    // Only the part of the window inside `shown` is drawn, widened to whole units; if none of it
    // shows, nothing is added.
    const QRect onPage = QRectF(corner, window.size).intersected(shown).toAlignedRect();
    if (onPage.isEmpty())
        return;
    const QRect card = QRectF(corner + window.cardCorner, CardDrawing::cardSize()).toAlignedRect();
    scene.background = window.background;
    // The background fills the window around the card and leaves the card's rectangle out.
    for (const QRect& part : QRegion(onPage) - QRegion(card))
        scene.backgroundRects << QRectF(part);
    for (const WindowPage::Box& box : window.boxes) {
        const QRectF rect = box.rect.translated(corner);
        if (rect.intersects(shown))
            scene.boxes << PageScene::Box{rect, box.colour};
    }
    for (const WindowPage::Text& text : window.texts) {
        // A text is kept when its clip, moved onto the page, touches the shown area.
        if (text.clip.translated(corner).intersects(shown))
            appendText(scene.texts, text, corner);
    }
}

} // namespace

PageScene SheetLayout::scene(CardDrawing& drawing, const QList<CardPage>& cards, const QRectF& paper) const
{
    PageScene scene;
    if (window) {
        scene.clip = shown;
        addWindow(scene, *window, windowCorner, shown);
        // Only the first card and first place are used here. The card leaves out its own number
        // line, which is drawn once at the page's fixed spot at the default size of 8.
        if (!cards.isEmpty() && !places.isEmpty()) {
            scene.cards << drawing.scene(cards.constFirst(), places.constFirst(), CardDrawing::Look::Window,
                                         CardDrawing::LinePlace::None);
            scene.texts +=
                CardDrawing::numberLine(cards.constFirst().numberLine, NumberLineRight, NumberLineBaseline);
        }
        return scene;
    }
    scene.clip = paper;
    // Cards beyond the places, or places beyond the cards, are left out.
    const qsizetype count = std::min(cards.size(), places.size());
    for (qsizetype k = 0; k < count; ++k)
        scene.cards << drawing.scene(cards.at(k), places.at(k));
    scene.marks = marks;
    scene.markColour = markColour();
    scene.markWidth = MarkWidth;
    return scene;
}

void SheetLayout::draw(QPainter& painter, CardDrawing& drawing, const QList<CardPage>& cards,
                       const QRectF& paper) const
{
    scene(drawing, cards, paper).paint(painter);
}
