/*
 * Paints a label's text through its FittedText instead of QLabel's own drawing, handing over the
 * present font, contents rect and alignment before each paint; the kept layouts are dropped only
 * when one of these changes.
 */
#include "gui/card/CardLabel.h"

#include <QPainter>
#include <QStyle>

CardLabel::CardLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

CardLabel::~CardLabel() = default;

FittedText& CardLabel::fitted()
{
    m_fitted.setFont(font());
    m_fitted.setBox(contentsRect());
    m_fitted.setAlignment(QStyle::visualAlignment(layoutDirection(), alignment()));
    return m_fitted;
}

void CardLabel::paintEvent(QPaintEvent*)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    fitted().draw(painter, QPointF(0, 0), text());
}
