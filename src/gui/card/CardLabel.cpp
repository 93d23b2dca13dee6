#include "gui/card/CardLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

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
    drawOnto(painter, QPointF(0, 0), text());
}

void CardLabel::drawOnto(QPainter& painter, const QPointF& origin, const QString& content)
{
    if (content.isEmpty())
        return;
    // The pen a painter on the label starts with.
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    fitted().draw(painter, origin, content);
}

bool CardLabel::drawsAsGlyphs() const
{
    const QBrush colour = palette().brush(foregroundRole());
    const QFont shown = font();
    return colour.style() == Qt::SolidPattern && colour.isOpaque() && !shown.underline() &&
           !shown.overline() && !shown.strikeOut();
}

QList<PlacedGlyphs> CardLabel::glyphsOf(const QList<OnPage>& labels, QList<OnPage>* alone)
{
    QList<PlacedGlyphs> texts;
    for (const auto& [label, origin, content] : labels) {
        if (content.isEmpty())
            continue;
        if (!label->drawsAsGlyphs()) {
            if (alone)
                alone->append({label, origin, content});
            continue;
        }
        label->fitted().appendGlyphs(texts, origin, content, label->palette().color(label->foregroundRole()));
    }
    return texts;
}

void CardLabel::drawTogether(QPainter& painter, const QList<OnPage>& labels)
{
    QList<OnPage> alone;
    const QList<PlacedGlyphs> texts = glyphsOf(labels, &alone);
    for (const auto& [label, origin, content] : std::as_const(alone))
        label->drawOnto(painter, origin, content);
    for (const PlacedGlyphs& text : texts)
        text.paint(painter);
}
