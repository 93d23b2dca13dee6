#include "gui/card/CardLook.h"

#include <QApplication>

QFont CardLook::cellFont()
{
    return QApplication::font("QLabel");
}

QFont CardLook::titleFont()
{
    QFont font = cellFont();
    font.setPixelSize(40);
    font.setBold(true);
    return font;
}
