#pragma once

#include "gui/card/FittedText.h"
#include "gui/card/PlacedGlyphs.h"
#include "gui/printing/pdf/PageScene.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

class QPainter;
struct CardPage;

// The card alone, drawn from its CardPage and the card's look (CardLook, CardGeometry): the card
// picture, the title and the 25 cells over it, and a numbered card's line. No widget is read. In
// card points, from the picture's top-left corner; a transform puts the card anywhere, at any
// size, on any painter (a printer, QPdfWriter, a picture), and the same card goes to
// CardPdfWriter as a PageScene::Card. Texts stay text. The layouts of the texts drawn are kept,
// so a batch lays out each answer once.
class CardDrawing
{
public:
    CardDrawing();

    // The card's size, in card points: the card picture's.
    static QSizeF cardSize();
    // The band above a card on a sheet that its number line takes, in card points.
    static constexpr qreal NumberBand = 26;
    // What one card takes on a sheet: the band above, then the card.
    static QSizeF boxSize() { return QSizeF(cardSize().width(), NumberBand + cardSize().height()); }

    // The number line, 8 points, dark grey, ending at `right` with its baseline at `baseline`.
    static QList<PlacedGlyphs> numberLine(const QString& text, qreal right, qreal baseline);

    // Where a card's number line goes: above the card, in the band, ending at its right edge, as
    // on paper; inside the card, under its grid, as on a picture of the card alone; or nowhere,
    // for a page that draws it itself.
    enum class LinePlace { Above, Inside, None };

    // The card's texts as glyphs, in card points.
    QList<PlacedGlyphs> texts(const CardPage& page, LinePlace line = LinePlace::Above);
    // Draws the card; `place` maps card points to the painter's coordinates.
    void draw(QPainter& painter, const CardPage& page, const QTransform& place,
              LinePlace line = LinePlace::Above);
    // The card as CardPdfWriter writes it.
    PageScene::Card scene(const CardPage& page, const QTransform& place, LinePlace line = LinePlace::Above);
    // The card alone as a picture at `pixelsPerPoint` (1420 by 1022 at 2), its number line inside.
    QImage picture(const CardPage& page, qreal pixelsPerPoint = 2);

private:
    FittedText m_title;
    FittedText m_cell;
};
