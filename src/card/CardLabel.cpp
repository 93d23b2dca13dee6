#include "card/CardLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

// Answers repeat from card to card, so a label sees few distinct texts; its store is emptied now
// and then all the same, whatever the list holds.
constexpr int kMostLayouts = 512;

} // namespace

CardLabel::CardLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

CardLabel::~CardLabel() = default;

const QTextLayout& CardLabel::laidOut(const QString& text)
{
    const auto found = m_layouts.constFind(text);
    if (found != m_layouts.constEnd())
        return **found;
    if (m_layouts.size() >= kMostLayouts)
        m_layouts.clear();

    auto layout = std::make_shared<QTextLayout>(text, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(width());
        // Centred both ways; a text wider than the label overflows it equally at both ends.
        line.setPosition(QPointF((width() - line.naturalTextWidth()) / 2, (height() - line.height()) / 2));
    }
    layout->endLayout();
    return **m_layouts.insert(text, layout);
}

void CardLabel::paintEvent(QPaintEvent*)
{
    const QString content = text();
    if (content.isEmpty())
        return;
    QPainter painter(this);
    const QTextLayout& layout = laidOut(content);
    // A text wider than the label is cut at its edges.
    if (layout.lineCount() > 0 && layout.lineAt(0).naturalTextWidth() > width())
        painter.setClipRect(rect());
    layout.draw(&painter, QPointF(0, 0));
}

void CardLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_layouts.clear();
    QLabel::changeEvent(event);
}

void CardLabel::resizeEvent(QResizeEvent* event)
{
    m_layouts.clear();
    QLabel::resizeEvent(event);
}
