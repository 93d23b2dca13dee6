/*
 * Places the cards of a sheet and draws them. of() splits the printable area into one, two or four
 * equal shares separated by Gap, scales the card evenly to fit its share and centres it there, and
 * adds cut marks through the middles of the gaps. draw() paints with a QPainter, and scene() gives
 * the same places and marks as a PageScene clipped to the paper.
 */
#include "gui/printing/SheetLayout.h"

#include "gui/printing/CardDrawing.h"
#include "gui/printing/CardPage.h"

#include <QPainter>

#include <algorithm>

QPageLayout::Orientation SheetLayout::orientation(PrintLayout::PerSheet perSheet)
{
    return perSheet == PrintLayout::PerSheet::Two ? QPageLayout::Portrait : QPageLayout::Landscape;
}

SheetLayout SheetLayout::of(PrintLayout::PerSheet perSheet, const QRectF& area, bool cutMarks)
{
    SheetLayout sheet;
    // One and Large both give a single share filling the whole area.
    const int columns = perSheet == PrintLayout::PerSheet::Four ? 2 : 1;
    const int rows =
        perSheet == PrintLayout::PerSheet::Two || perSheet == PrintLayout::PerSheet::Four ? 2 : 1;
    // Four cards in an area 756 wide give shares (756 - 18) / 2 = 369 wide.
    const QSizeF share((area.width() - (columns - 1) * Gap) / columns,
                       (area.height() - (rows - 1) * Gap) / rows);
    const QSizeF box = CardDrawing::cardSize();
    // The smaller ratio keeps the card's proportions; an area smaller than its gaps gives a
    // negative share, and the clamp keeps the scale at 0 rather than flipping the card.
    const qreal scale = std::max(0.0, std::min(share.width() / box.width(), share.height() / box.height()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Half of the share's spare room on each side centres the card in its share.
            const QPointF corner(
                area.left() + column * (share.width() + Gap) + (share.width() - box.width() * scale) / 2,
                area.top() + row * (share.height() + Gap) + (share.height() - box.height() * scale) / 2);
            sheet.places << QTransform(scale, 0, 0, scale, corner.x(), corner.y());
        }
    }
    if (cutMarks) {
        for (int row = 1; row < rows; ++row) {
            // With the area's top at 36 and shares 250 high, y = 36 + 250 + 9 = 295, halfway
            // between the first share's bottom (286) and the second's top (304).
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

void SheetLayout::draw(QPainter& painter, CardDrawing& drawing, const QList<CardPage>& cards) const
{
    // Cards beyond the places are dropped, and places beyond the cards stay empty.
    const qsizetype count = std::min(cards.size(), places.size());
    for (qsizetype k = 0; k < count; ++k)
        drawing.draw(painter, cards.at(k), places.at(k));
    if (marks.isEmpty())
        return;
    // The pen is restored so the mark pen does not carry into later drawing.
    painter.save();
    painter.setPen(QPen(markColour(), MarkWidth));
    painter.drawLines(marks);
    painter.restore();
}

PageScene SheetLayout::scene(CardDrawing& drawing, const QList<CardPage>& cards, const QRectF& paper) const
{
    PageScene scene;
    scene.clip = paper;
    const qsizetype count = std::min(cards.size(), places.size());
    for (qsizetype k = 0; k < count; ++k)
        scene.cards << drawing.scene(cards.at(k), places.at(k));
    scene.marks = marks;
    scene.markColour = markColour();
    scene.markWidth = MarkWidth;
    return scene;
}
