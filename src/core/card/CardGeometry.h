#pragma once

#include <QPoint>
#include <QRect>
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

// A window rectangle measured from the canvas's corner.
constexpr QRect onCanvas(const QRect& inWindow)
{
    return inWindow.translated(-CanvasOrigin);
}

} // namespace CardGeometry
