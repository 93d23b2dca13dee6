#include "gui/printing/WindowCapture.h"

#include "gui/card/CardPicture.h"
#include "gui/printing/PaintForwarder.h"

#include <QEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>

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

} // namespace

WindowCapture::WindowCapture(QWidget* content, QWidget* hidden)
    : m_content(content)
    , m_hidden(hidden)
{}

void WindowCapture::draw(QPainter& painter, const QPointF& at, const QRectF& page) const
{
    const QRect shown = page.translated(-at).toAlignedRect() & m_content->rect();
    if (shown.isEmpty())
        return;

    painter.save();
    painter.setClipRect(page, Qt::IntersectClip);
    painter.translate(at);
    {
        PaintForwarder forwarder(&painter, m_content->size(), m_content);
        // On paper the card picture is drawn at two pixels a point, however the screen shows it,
        // and nothing is drawn translucent.
        if (dynamic_cast<QPagedPaintDevice*>(painter.device())) {
            forwarder.drawInstead(CardPicture::pixmap(), CardPicture::sharpPixmap());
            forwarder.flattenOver(m_content->palette().color(QPalette::Window));
        }
        const PaintSwallower leftOut(m_hidden);
        const UpdatesLifted lifted(m_content);
        QPainter capture(&forwarder);
        m_content->render(&capture, shown.topLeft(), QRegion(shown),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
}
