#include "gui/printing/WindowCapture.h"

#include "gui/card/CardCanvas.h"
#include "gui/card/CardLabel.h"
#include "gui/card/CardPicture.h"
#include "gui/printing/CardPage.h"
#include "gui/printing/PaintForwarder.h"

#include <QEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// Keeps a control out of a capture by swallowing its paint events while it is installed. Hiding
// the control instead would cost a round trip to the X server for every capture: showing it again
// asks where the pointer is, for the enter and leave events.
class PaintSwallower final : public QObject
{
public:
    explicit PaintSwallower(QWidget* control)
        : m_control(control)
    {
        m_control->installEventFilter(this);
    }
    ~PaintSwallower() override { m_control->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }

private:
    QWidget* m_control;
};

// Lets a capture draw controls whose updates are off: a batch keeps the card on screen as it is
// while its pages are drawn from the cards it deals.
class UpdatesLifted
{
public:
    explicit UpdatesLifted(QWidget* content)
    {
        const QList<QWidget*> children = content->findChildren<QWidget*>();
        for (QWidget* widget : children) {
            if (widget->testAttribute(Qt::WA_UpdatesDisabled))
                m_lifted << widget;
        }
        for (QWidget* widget : std::as_const(m_lifted))
            widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    ~UpdatesLifted()
    {
        for (QWidget* widget : std::as_const(m_lifted))
            widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    }

private:
    QList<QWidget*> m_lifted;
};

// The card canvas of the content that can be drawn straight onto the page rather than through
// QWidget::render: a shown, opaque canvas, directly in the content, whose shown children are all
// card labels, and that no shown control but the one left out lies over. Null when there is none.
const CardCanvas* directCanvas(const QWidget* content, const QWidget* hidden)
{
    const QObjectList& children = content->children();
    const auto at = std::find_if(children.cbegin(), children.cend(),
                                 [](const QObject* child) { return qobject_cast<const CardCanvas*>(child); });
    if (at == children.cend())
        return nullptr;
    const auto* canvas = static_cast<const CardCanvas*>(*at);
    if (canvas->isHidden() || !canvas->isOpaque())
        return nullptr;
    for (const QObject* child : canvas->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isHidden() && !qobject_cast<const CardLabel*>(widget))
            return nullptr;
    }
    // Children later in the list lie over the canvas.
    for (auto above = at + 1; above != children.cend(); ++above) {
        const auto* widget = qobject_cast<const QWidget*>(*above);
        if (widget && widget != hidden && !widget->isHidden() &&
            widget->geometry().intersects(canvas->geometry()))
            return nullptr;
    }
    return canvas;
}

// Whether the part `rest` of the content shows its background alone, a plain colour that can be
// filled without QWidget::render: no shown control reaches into it but those drawn apart.
bool backgroundOnly(const QWidget* content, const QRegion& rest, const QWidget* canvas, const QWidget* hidden)
{
    if (content->autoFillBackground() || content->testAttribute(Qt::WA_StyledBackground) ||
        content->palette().brush(QPalette::Window).style() != Qt::SolidPattern)
        return false;
    for (const QObject* child : content->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget != canvas && widget != hidden && !widget->isHidden() &&
            rest.intersects(widget->geometry()))
            return false;
    }
    return true;
}

} // namespace

WindowCapture::WindowCapture(QWidget* content, QWidget* hidden)
    : m_content(content)
    , m_hidden(hidden)
{}

WindowCapture::Shown WindowCapture::shownOn(const QPointF& at, const QRectF& page) const
{
    Shown shown;
    shown.rect = page.translated(-at).toAlignedRect() & m_content->rect();
    if (shown.rect.isEmpty())
        return shown;
    // The card is drawn by its canvas and labels themselves, in window coordinates without a
    // transform or clip per label: through QWidget::render every label would set both, and the
    // page would carry them. The rest of the window that shows goes through render.
    shown.canvas = directCanvas(m_content, m_hidden);
    shown.rest = QRegion(shown.rect);
    if (shown.canvas)
        shown.rest -= shown.canvas->geometry();
    shown.backgroundOnly = shown.canvas && backgroundOnly(m_content, shown.rest, shown.canvas, m_hidden);
    return shown;
}

void WindowCapture::draw(QPainter& painter, const QPointF& at, const QRectF& page, const CardPage* card) const
{
    const Shown shown = shownOn(at, page);
    if (shown.rect.isEmpty())
        return;

    painter.save();
    painter.setClipRect(page, Qt::IntersectClip);
    painter.translate(at);
    {
        PaintForwarder forwarder(&painter, m_content->size(), m_content);
        // On paper the card picture is drawn at two pixels a point, however the screen shows it,
        // and nothing is drawn translucent.
        if (dynamic_cast<QPagedPaintDevice*>(painter.device())) {
            forwarder.drawInstead(CardPicture::pixmap(), card ? card->picture : CardPicture::sharpPixmap());
            forwarder.flattenOver(m_content->palette().color(QPalette::Window));
        }
        QPainter capture(&forwarder);
        if (shown.backgroundOnly) {
            // The window's colour over the same rectangles as render fills, in one call.
            const QList<QRect> parts(shown.rest.begin(), shown.rest.end());
            capture.save();
            capture.setPen(Qt::NoPen);
            capture.setBrush(m_content->palette().brush(QPalette::Window));
            capture.drawRects(parts.constData(), int(parts.size()));
            capture.restore();
        } else if (!shown.rest.isEmpty()) {
            const PaintSwallower leftOut(m_hidden);
            const UpdatesLifted lifted(m_content);
            capture.save();
            m_content->render(&capture, shown.rest.boundingRect().topLeft(), shown.rest,
                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
            capture.restore();
        }
        if (shown.canvas && shown.canvas->geometry().intersects(shown.rect))
            drawCard(capture, *shown.canvas, shown.rect, card);
    }
    painter.restore();
}

bool WindowCapture::hasScene(const QPointF& at, const QRectF& page) const
{
    const Shown shown = shownOn(at, page);
    if (shown.rect.isEmpty())
        return true;
    if (!shown.backgroundOnly || m_content->palette().color(QPalette::Window).alpha() != 255)
        return false;
    const QList<CardLabel::OnPage> labels = labelsShown(*shown.canvas, shown.rect);
    return std::all_of(labels.cbegin(), labels.cend(),
                       [](const CardLabel::OnPage& label) { return label.label->drawsAsGlyphs(); });
}

PageScene WindowCapture::scene(const QPointF& at, const QRectF& page, const CardPage* card) const
{
    PageScene scene;
    scene.clip = page;
    const Shown shown = shownOn(at, page);
    if (shown.rect.isEmpty() || !shown.canvas)
        return scene;
    scene.background = m_content->palette().color(QPalette::Window);
    for (const QRect& part : shown.rest)
        scene.backgroundRects << QRectF(part).translated(at);
    if (!shown.canvas->geometry().intersects(shown.rect))
        return scene;
    if (card) {
        scene.cards << m_cards->scene(
            *card, QTransform::fromTranslate(shown.canvas->x() + at.x(), shown.canvas->y() + at.y()),
            CardDrawing::LinePlace::None);
        return scene;
    }
    if (!CardPicture::sharpPixmap().isNull())
        scene.picture =
            QRectF(QPointF(shown.canvas->pos()) + at, QSizeF(CardPicture::Width, CardPicture::Height));
    QList<CardLabel::OnPage> labels = labelsShown(*shown.canvas, shown.rect);
    for (CardLabel::OnPage& label : labels)
        label.origin += at;
    scene.texts = CardLabel::glyphsOf(labels, nullptr);
    return scene;
}

QList<CardLabel::OnPage> WindowCapture::labelsShown(const CardCanvas& canvas, const QRect& shown)
{
    const QPoint origin = canvas.pos();
    QList<CardLabel::OnPage> labels;
    for (QObject* child : canvas.children()) {
        auto* label = qobject_cast<CardLabel*>(child);
        // A label wholly off the page is left out, as render leaves it out.
        if (label && !label->isHidden() && label->geometry().translated(origin).intersects(shown))
            labels.append({label, QPointF(origin + label->pos()), label->text()});
    }
    return labels;
}

void WindowCapture::drawCard(QPainter& capture, const CardCanvas& canvas, const QRect& shown,
                             const CardPage* card) const
{
    if (card) {
        m_cards->draw(capture, *card, QTransform::fromTranslate(canvas.x(), canvas.y()),
                      CardDrawing::LinePlace::None);
        return;
    }
    canvas.drawOnto(capture, canvas.pos());
    CardLabel::drawTogether(capture, labelsShown(canvas, shown));
}
