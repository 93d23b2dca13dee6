/*
 * Draws a checkable button as a filled triangle. The check state is its open state, and
 * QAbstractButton toggles it on each click.
 */
#include "gui/windows/DisclosureTriangle.h"

#include <QPainter>
#include <QPainterPath>

DisclosureTriangle::DisclosureTriangle(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setChecked(false);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize DisclosureTriangle::sizeHint() const
{
    return {18, 18};
}

void DisclosureTriangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 4-pixel margin: at the 18×18 size hint, the triangle fills the 10×10 box from (4,4) to
    // (14,14).
    const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
    QPainterPath path;
    if (isOpen()) {
        path.moveTo(box.topLeft());
        path.lineTo(box.topRight());
        path.lineTo(box.center().x(), box.bottom());
    } else {
        path.moveTo(box.topLeft());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.bottomLeft());
    }
    path.closeSubpath();
    // While the mouse holds it down, it takes the highlight colour as feedback.
    const QColor colour =
        isDown() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
    painter.fillPath(path, colour);
}
