/*
 * Draws a card page scaled evenly and centred in the widget, then a dab over each called cell and
 * an outline around each winning one. place() is the one card-to-view transform used by the
 * drawing, the dabs, the outlines and cellRect, so all of them stay aligned as the widget resizes.
 * showCard and showMarks store their input and ask for a repaint, and clear hides the card.
 */
#include "gui/game/CheckedCardView.h"

#include "core/card/CardGeometry.h"

#include <QPainter>

#include <algorithm>

namespace {

// A cell of the card picture, around its text, in card points: the picture's boxes are taller
// than the line of text they hold.
constexpr qreal kCellBoxWidth = 118;
constexpr qreal kCellBoxHeight = 64;
// The dab's diameter, in card points.
constexpr qreal kDab = 54;

QRectF aroundCentre(const QPointF& centre, qreal width, qreal height)
{
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

QPointF cellCentre(int k)
{
    return QRectF(CardGeometry::onCanvas(CardGeometry::cellRect(k))).center();
}

} // namespace

CheckedCardView::CheckedCardView(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent paints nothing while no card is shown, so Qt must clear the background under the
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CheckedCardView::showCard(const CardPage& page)
{
    m_page = page;
    m_shown = true;
    update();
}

void CheckedCardView::showMarks(const std::array<bool, CardGrid::CellCount>& called,
                                const std::array<bool, CardGrid::CellCount>& winning)
{
    m_called = called;
    m_winning = winning;
    update();
}

void CheckedCardView::clear()
{
    m_shown = false;
    m_called = {};
    m_winning = {};
    update();
}

QTransform CheckedCardView::place() const
{
    const QSizeF box = CardDrawing::cardSize();
    // The smaller ratio keeps the whole card in view, with the rest split evenly as margins: a
    // 300×600 view and a 600×800 card give scale 0.5, left 0, top 100. The floor keeps the scale
    // above zero for a view with no size.
    const qreal scale = std::max(0.01, std::min(width() / box.width(), height() / box.height()));
    const qreal left = (width() - box.width() * scale) / 2;
    const qreal top = (height() - box.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

QRectF CheckedCardView::cellRect(int k) const
{
    return place().mapRect(QRectF(CardGeometry::onCanvas(CardGeometry::cellRect(k))));
}

QRectF CheckedCardView::dabRect(int k) const
{
    return place().mapRect(aroundCentre(cellCentre(k), kDab, kDab));
}

QRectF CheckedCardView::cellBox(int k) const
{
    return place().mapRect(aroundCentre(cellCentre(k), kCellBoxWidth, kCellBoxHeight));
}

void CheckedCardView::paintEvent(QPaintEvent*)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QTransform card = place();
    m_drawing.draw(painter, m_page, card);
    // place() has no rotation or shear, so m11 is the scale. Pens grow with it but keep a floor,
    // so the marks still show on a small card.
    const qreal scale = card.m11();
    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        if (m_called[size_t(k - 1)]) {
            // A translucent dab, so that the answer under it still reads, with a rim that shows
            // without colour.
            painter.setBrush(dabColour());
            painter.setPen(QPen(dabColour().darker(160), std::max(1.0, 2 * scale)));
            painter.drawEllipse(dabRect(k));
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(winningColour(), std::max(2.0, 5 * scale)));
    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        if (m_winning[size_t(k - 1)])
            painter.drawRoundedRect(cellBox(k), 6 * scale, 6 * scale);
    }
}
