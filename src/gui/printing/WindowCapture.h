#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

class CardCanvas;
class QPainter;
class QWidget;

// Draws the main window's content (its central widget: the card view, the list and buttons, and
// the status row while it shows) onto a page painter, one window point to one page unit, with the
// disclosure triangle left out (it stays on screen). What reaches the page stays vector:
// texts as text and the card picture as the one picture object the window shows.
class WindowCapture
{
public:
    // content: the window's central widget; hidden: the control left out of every capture.
    WindowCapture(QWidget* content, QWidget* hidden);

    // Draws the content with its top-left corner at `at`. Only the part that falls inside `page`
    // (both in the painter's coordinates) is drawn; controls wholly outside it are left out. On a
    // printer or PDF page the card picture is drawn at two pixels a point.
    void draw(QPainter& painter, const QPointF& at, const QRectF& page) const;

    QWidget* content() const { return m_content; }

private:
    // The card picture and the labels over it, drawn by themselves, in the content's coordinates.
    static void drawCard(QPainter& capture, const CardCanvas& canvas, const QRect& shown);

    QWidget* m_content;
    QWidget* m_hidden;
};
