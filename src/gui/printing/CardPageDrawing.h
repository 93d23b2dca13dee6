#pragma once

#include "gui/card/PlacedGlyphs.h"
#include "gui/printing/WindowCapture.h"
#include "gui/printing/pdf/PageScene.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
struct CardPage;

// Draws card pages in the window's look: the card picture, the title and the cells in the fonts
// and colours of the window's labels, at their places, with what else of the window lies on the
// page (the status row while it shows), and the number line above. The texts are the page's own.
// The one routine for a painter (a printer, QPdfWriter, a picture), and the same page as a
// PageScene for CardPdfWriter.
class CardPageDrawing
{
public:
    explicit CardPageDrawing(const WindowCapture& look);

    // The line of a numbered page, 8 points, dark grey, ending at x 743 with its baseline at y 18.
    static constexpr qreal NumberLineRight = 743;
    static constexpr qreal NumberLineBaseline = 18;

    // Draws the page with the card's window corner at `at`; nothing outside `page` shows.
    void draw(QPainter& painter, const CardPage& card, const QPointF& at, const QRectF& page) const;
    // Whether scene() stands for draw() on this page (see WindowCapture::hasScene).
    bool hasScene(const QPointF& at, const QRectF& page) const;
    // What draw() draws on a printer or PDF page, for a writer that makes the page itself.
    PageScene scene(const CardPage& card, const QPointF& at, const QRectF& page) const;

    // A number line as glyphs placed on the page.
    static QList<PlacedGlyphs> numberLineGlyphs(const QString& text);

private:
    WindowCapture m_look;
};
