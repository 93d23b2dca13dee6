/*
 * Builds the card's fonts from the application's font for labels, so the cells and title follow
 * it.
 */
#include "gui/card/CardLook.h"

#include <QApplication>

QFont CardLook::cellFont()
{
    return QApplication::font("QLabel");
}

QFont CardLook::paperCellFont()
{
    QFont font = cellFont();
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QFont CardLook::titleFont()
{
    QFont font = cellFont();
    font.setPixelSize(40);
    font.setBold(true);
    return font;
}
