#pragma once

#include <QColor>
#include <QFont>

// How the card's texts look, on screen and on paper alike: the fonts and the colour of the title
// and the cells. The window's labels are set up from it, and a card drawn from its page uses it.
namespace CardLook {

// The cells' font: the one labels have.
QFont cellFont();
// The cells' font on paper: the cells' family, in its semi-condensed face where it has one
// (DejaVu Sans Condensed), so that a longer word fits a cell at a larger size.
QFont paperCellFont();
// The title's font: the cells' font, bold, 40 points (one window point is one pixel).
QFont titleFont();
inline QColor textColour()
{
    return Qt::black;
}

} // namespace CardLook
