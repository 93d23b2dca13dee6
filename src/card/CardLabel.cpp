#include "card/CardLabel.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace {

// Laid-out texts by font, label size and text, each with its line placed in the label. Answers
// repeat from card to card, so this stays small; it is emptied now and then all the same,
// whatever the list holds.
QHash<QString, std::shared_ptr<QTextLayout>>& layouts()
{
    static QHash<QString, std::shared_ptr<QTextLayout>> cache;
    return cache;
}

const QTextLayout& laidOut(const QString& text, const QFont& font, const QSize& size)
{
    const QString key = font.key() + u'\x1f' + QString::number(size.width()) + u'x' + QString::number(size.height()) +
                        u'\x1f' + text;
    auto& cache = layouts();
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return **found;
    if (cache.size() > 4096)
        cache.clear();

    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        // Centred both ways; a text wider than the label overflows it equally at both ends.
        line.setLineWidth(size.width());
        line.setPosition(QPointF((size.width() - line.naturalTextWidth()) / 2, (size.height() - line.height()) / 2));
    }
    layout->endLayout();
    return **cache.insert(key, layout);
}

} // namespace

CardLabel::CardLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void CardLabel::paintEvent(QPaintEvent*)
{
    const QString content = text();
    if (content.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QTextLayout& layout = laidOut(content, font(), size());
    // A text wider than the label is cut at its edges.
    if (layout.lineCount() > 0 && layout.lineAt(0).naturalTextWidth() > width())
        painter.setClipRect(rect());
    layout.draw(&painter, QPointF(0, 0));
}
