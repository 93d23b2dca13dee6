#pragma once

#include <QRectF>
#include <QString>

// Where the card's labels lie in the main window's content, in window points.
namespace CardLayout {

// Cell k (1 to 25, row by row).
inline QRectF cellRect(int k)
{
    const int columnLeft[] = {59, 181, 311, 435, 564};
    const int rowTop[] = {118, 194, 273, 351, 428};
    return QRectF(columnLeft[(k - 1) % 5], rowTop[(k - 1) / 5], 115, 20);
}

inline QRectF titleRect()
{
    return QRectF(59, 34, 620, 56);
}

} // namespace CardLayout
