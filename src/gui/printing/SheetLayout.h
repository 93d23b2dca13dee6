#pragma once

#include "core/model/PrintLayout.h"
#include "gui/printing/pdf/PageScene.h"

#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QTransform>

class CardDrawing;
class QPainter;
struct CardPage;

// Where the cards of a sheet of two or four, or the one large card, go: each card (its number line
// on it) scaled evenly to fill its share of the printable area, at least 18 points from the next,
// centred in its share; two one above the other on a portrait sheet, four two by two on a
// landscape one, the large card alone on a landscape one. Cut marks are lines through the middle
// of the gaps, across the printable area, outside every card.
struct SheetLayout
{
    // The least room between two cards, in points.
    static constexpr qreal Gap = 18;
    // The margin of a PDF sheet of several cards, in points: what most printers cannot print on.
    static constexpr qreal PdfMargin = 18;
    // The least room from the large card to every edge of the paper, in points.
    static constexpr qreal LargeMargin = 18;

    // Maps card points (CardDrawing) to the page's, for each place on the sheet, top row first.
    QList<QTransform> places;
    // The cut marks, in page points; none when they are off.
    QList<QLineF> marks;

    static QPageLayout::Orientation orientation(PrintLayout::PerSheet perSheet);
    // The sheet for `perSheet` cards in `area`, the printable area in page points.
    static SheetLayout of(PrintLayout::PerSheet perSheet, const QRectF& area, bool cutMarks);
    // Where a card lies on the page, number line included, for a place of the layout.
    static QRectF boxOf(const QTransform& place);

    // The cut marks' colour and width, in points.
    static QColor markColour() { return QColor(0x99, 0x99, 0x99); }
    static constexpr qreal MarkWidth = 0.5;

    // Draws a sheet of these cards, the first in the first place; a sheet that is not full keeps
    // its places, and its cut marks.
    void draw(QPainter& painter, CardDrawing& drawing, const QList<CardPage>& cards) const;
    // The same sheet as CardPdfWriter writes it, nothing showing outside `paper`.
    PageScene scene(CardDrawing& drawing, const QList<CardPage>& cards, const QRectF& paper) const;
};
