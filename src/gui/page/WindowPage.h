#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What the main window shows around its card, as a one-card page shows it, in the window's
// points from the corner of its content: the plain background, where the card lies, and the
// status row while it shows (its captions, the fields' texts and frames, the check box). Made by
// the window from what it shows; a page draws it without asking a widget anything.
struct WindowPage
{
    // Where a batch puts the content's corner on a one-card page, in points.
    static QPointF batchCorner() { return QPointF(15, 25); }

    QSizeF size;
    QColor background;
    // The card picture's top-left corner.
    QPointF cardCorner;

    // A plain box over the background: a field's edge, then its ground inside it; a check box.
    struct Box
    {
        QRectF rect;
        QColor colour;
    };
    QList<Box> boxes;
    // One line of text: `origin` is the left end of its baseline; nothing outside `clip` shows.
    struct Text
    {
        QString text;
        QFont font;
        QColor colour;
        QPointF origin;
        QRectF clip;
    };
    QList<Text> texts;
};
