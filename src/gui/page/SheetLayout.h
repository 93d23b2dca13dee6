#pragma once

#include "core/model/PrintLayout.h"
#include "gui/page/PageScene.h"
#include "gui/page/WindowPage.h"

#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QTransform>

#include <optional>

class CardDrawing;
class QPainter;
struct CardPage;

// Where the cards of a sheet go. A one-card page is the window as it shows: its content's corner
// at a point of the page, the card where the window shows it in the window's look, what else of
// the window lies on the page around it, and a numbered card's line above. On a sheet of two or
// four, or the one large card, each card (its number line on it) is scaled evenly to fill its
// share of the printable area, at least 18 points from the next, centred in its share; two one
// above the other on a portrait sheet, four two by two on a landscape one, the large card alone
// on a landscape one. Cut marks are lines through the middle of the gaps, across the printable
// area, outside every card.
struct SheetLayout
{
    // The least room between two cards, in points.
    static constexpr qreal Gap = 18;
    // The margin of a PDF sheet of several cards, in points: what most printers cannot print on.
    static constexpr qreal PdfMargin = 18;
    // The least room from the large card to every edge of the paper, in points.
    static constexpr qreal LargeMargin = 18;

    // The line of a numbered one-card page, 8 points, dark grey, ending at x 743 with its baseline
    // at y 18.
    static constexpr qreal NumberLineRight = 743;
    static constexpr qreal NumberLineBaseline = 18;

    // Maps card points (CardDrawing) to the page's, for each place on the sheet, top row first.
    QList<QTransform> places;
    // The cut marks, in page points; none when they are off.
    QList<QLineF> marks;
    // On a one-card page: the window around the card, its content's corner on the page, and the
    // part of the page that shows (the page, no wider than US Letter landscape).
    std::optional<WindowPage> window;
    QPointF windowCorner;
    QRectF shown;

    static QPageLayout::Orientation orientation(PrintLayout::PerSheet perSheet);
    // The sheet for `perSheet` cards in `area`, the printable area in page points.
    static SheetLayout of(PrintLayout::PerSheet perSheet, const QRectF& area, bool cutMarks);
    // The one-card page of `window` with the content's corner at `corner`; nothing outside `shown`.
    static SheetLayout around(const WindowPage& window, const QPointF& corner, const QRectF& shown);
    // A batch's sheet as `layout` says: at one card a sheet the window's page at the batch's corner,
    // nothing outside `windowShown`; otherwise the cards alone in `cardsArea`.
    static SheetLayout forBatch(const PrintLayout& layout, const WindowPage& window,
                                const QRectF& windowShown, const QRectF& cardsArea);
    // Where a card lies on the page, number line included, for a place of the layout.
    static QRectF boxOf(const QTransform& place);

    // The cut marks' colour and width, in points.
    static QColor markColour() { return QColor(0x99, 0x99, 0x99); }
    static constexpr qreal MarkWidth = 0.5;

    // The sheet of these cards, the first in the first place, nothing showing outside `paper` (a
    // null rectangle cuts nothing); a sheet that is not full keeps its places, and its cut marks.
    PageScene scene(CardDrawing& drawing, const QList<CardPage>& cards, const QRectF& paper = QRectF()) const;
    // Draws that sheet onto a painter in page points.
    void draw(QPainter& painter, CardDrawing& drawing, const QList<CardPage>& cards,
              const QRectF& paper = QRectF()) const;
};
