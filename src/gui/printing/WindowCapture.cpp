#include "gui/printing/WindowCapture.h"

#include "gui/card/CardPicture.h"
#include "gui/printing/PaintForwarder.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QWidget>

WindowCapture::WindowCapture(QWidget* content, QWidget* hidden)
    : m_content(content)
    , m_hidden(hidden)
{}

void WindowCapture::draw(QPainter& painter, const QPointF& at, const QRectF& page) const
{
    const QRect shown = page.translated(-at).toAlignedRect() & m_content->rect();
    if (shown.isEmpty())
        return;

    const bool wasHidden = m_hidden->isHidden();
    m_hidden->hide();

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
        QPainter capture(&forwarder);
        m_content->render(&capture, shown.topLeft(), QRegion(shown),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();

    m_hidden->setHidden(wasHidden);
}
