#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <array>
#include <cstddef>

// Where the card lies: the canvas in the main window, and the title label and the 25 cell labels on
// the canvas. Window points throughout (one point is one pixel of the window's content). The
// window lays its card out from these, and the card picture is drawn to match them.
namespace CardGeometry {

// The canvas, in the window's content.
constexpr QPoint CanvasOrigin(18, 10);
constexpr QSize CanvasSize(710, 511);

// Left edges of the cell labels by card column and top edges by card row, in window points. The
// spacing follows the cells of the card picture.
constexpr std::array<int, 5> CellColumnLeft = {59, 181, 311, 435, 564};
constexpr std::array<int, 5> CellRowTop = {118, 194, 273, 351, 428};
constexpr QSize CellSize(115, 20);

// The title label, in window points.
constexpr QRect TitleRect(59, 34, 620, 56);

// Cell k (1 to 25, row by row) in window points.
constexpr QRect cellRect(int k)
{
    return QRect(QPoint(CellColumnLeft[std::size_t((k - 1) % 5)], CellRowTop[std::size_t((k - 1) / 5)]),
                 CellSize);
}

// The card picture's cells, in canvas points: each reaches half way to its neighbours' labels, the
// outer ones as far out as the inner ones reach in, and the top row from the title band's foot;
// the picture draws each cell CellInset points inside those borders.
constexpr qreal CellInset = 2;
constexpr qreal GridTop = 88;
constexpr qreal cellBorder(const std::array<int, 5>& starts, int origin, int size, std::size_t index)
{
    const auto centre = [&](std::size_t i) { return starts[i] - origin + size / 2.0; };
    const auto between = [&](std::size_t i) { return (centre(i - 1) + centre(i)) / 2; };
    if (index == 0)
        return centre(0) - (between(1) - centre(0));
    if (index == 5)
        return centre(4) + (centre(4) - between(4));
    return between(index);
}
// Cell k (1 to 25, row by row) as the card picture draws it, in canvas points: larger than its
// label, which holds one line of the screen's type.
constexpr QRectF cellBox(int k)
{
    const std::size_t column = std::size_t((k - 1) % 5);
    const std::size_t row = std::size_t((k - 1) / 5);
    const qreal left = cellBorder(CellColumnLeft, CanvasOrigin.x(), CellSize.width(), column);
    const qreal right = cellBorder(CellColumnLeft, CanvasOrigin.x(), CellSize.width(), column + 1);
    const qreal top = row == 0 ? GridTop : cellBorder(CellRowTop, CanvasOrigin.y(), CellSize.height(), row);
    const qreal bottom = cellBorder(CellRowTop, CanvasOrigin.y(), CellSize.height(), row + 1);
    return QRectF(left + CellInset, top + CellInset, right - left - 2 * CellInset,
                  bottom - top - 2 * CellInset);
}

// A window rectangle measured from the canvas's corner.
constexpr QRect onCanvas(const QRect& inWindow)
{
    return inWindow.translated(-CanvasOrigin);
}

} // namespace CardGeometry
