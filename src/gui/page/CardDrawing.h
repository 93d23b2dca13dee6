#pragma once

#include "core/card/CardGrid.h"
#include "gui/card/FittedText.h"
#include "gui/card/PaperText.h"
#include "gui/card/PlacedGlyphs.h"
#include "gui/page/PageScene.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <array>

class QPainter;
struct CardPage;

// The card alone, drawn from its CardPage and the card's look (CardLook, CardGeometry): the card
// picture, the title and the 25 cells over it, and a numbered card's line. No widget is read. In
// card points, from the picture's top-left corner; a transform puts the card anywhere, at any
// size, on any painter (a printer, QPdfWriter, a picture), and the same card goes to
// CardPdfWriter as a PageScene::Card. Texts stay text. The layouts of the texts drawn are kept,
// so a batch lays out each answer once.
//
// A card on its own (sheets of two or four, the large card, pictures, Copy Card, Check Card) is
// set for paper: each answer as large as its cell allows, on up to three lines broken at spaces;
// the cells share one size where they can, and an answer that cannot reach SharedFloor takes the
// largest size that fits it in its own cell only; the title likewise on one line. A card drawn as
// the window shows it (a one-card page) keeps the labels' one line.
class CardDrawing
{
public:
    // Set for paper, or as the window's labels show the texts.
    enum class Look { Paper, Window };
    CardDrawing();

    // The card's size, in card points: the card picture's.
    static QSizeF cardSize();

    // The type on paper, in card points: the largest an answer is set at; the size the cells
    // share, the least that every answer reaching SharedFloor reaches; among the rest, those
    // reaching LongFloor share the least they reach; an answer that reaches neither takes the
    // largest size that fits it; and the most lines an answer takes.
    static constexpr qreal MostCellSize = 28;
    static constexpr qreal SharedFloor = 20;
    static constexpr qreal LongFloor = 15.5;
    static constexpr int CellLines = 3;
    // Where cell k's answer is set on paper: its cell of the card picture, inside a little; and
    // what it keeps clear in each corner (the centre cell's stars).
    static QRectF cellTextBox(int k);
    static QSizeF cellCorners(int k);
    // Where the title is set on paper, and its largest size: the window's.
    static QRectF titleBox();
    static constexpr qreal MostTitleSize = 40;

    // The sizes, in card points, that the cells' answers are set at on paper, cell 1 first; 0
    // for an empty cell.
    std::array<qreal, CardGrid::CellCount> cellSizes(const CardPage& page);
    qreal titleSize(const QString& title);

    // A numbered card's line, on the card under the grid, ending at its right edge, in the same
    // place on every card alone: NumberLineSize card points, or larger where the card is printed
    // small, so that it is at least LeastNumberLine points on paper as far as its band allows.
    static constexpr qreal NumberLineSize = 18;
    static constexpr qreal LeastNumberLine = 9;
    static QRectF numberLineBand();
    // The number line's size in card points on a card printed at `scale` points a card point, and
    // the size that fits `text` in the band (the largest that fits, when that is smaller).
    static qreal numberLineSize(qreal scale);
    static qreal numberLineSize(const QString& text, qreal scale);
    // A number line, `size` units, dark grey, ending at `right` with its baseline at `baseline`.
    static QList<PlacedGlyphs> numberLine(const QString& text, qreal right, qreal baseline, qreal size = 8);

    // Whether the card's number line is drawn on it, or left to a page that draws it itself.
    enum class LinePlace { OnCard, None };

    // The card's texts as glyphs, in card points; `scale` is how large the card is printed, in
    // points (or pixels) a card point.
    QList<PlacedGlyphs> texts(const CardPage& page, Look look, LinePlace line, qreal scale);
    // The card as a page shows it; `place` maps card points to the page's.
    PageScene::Card scene(const CardPage& page, const QTransform& place, Look look = Look::Paper,
                          LinePlace line = LinePlace::OnCard);
    // Draws the card set for paper; `place` maps card points to the painter's coordinates.
    void draw(QPainter& painter, const CardPage& page, const QTransform& place,
              LinePlace line = LinePlace::OnCard);
    // The card alone as a picture at `pixelsPerPoint` (1420 by 1022 at 2), its number line on it.
    QImage picture(const CardPage& page, qreal pixelsPerPoint = 2);

private:
    FittedText m_title;
    FittedText m_cell;
    PaperText m_paperTitle;
    PaperText m_paperCells;
};
