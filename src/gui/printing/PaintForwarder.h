#pragma once

#include <QPaintDevice>
#include <QPixmap>
#include <QSize>

#include <memory>

class QPainter;
class ForwardingPaintEngine;

// A paint device that keeps nothing: every drawing call made on it is passed on, as the same call,
// to a painter on another device (a printer page or a PDF page), with the painter's transform in
// front. Text stays text, paths stay paths, and a pixmap reaches the page as the very object that
// was drawn, so a PDF embeds one picture once however many pages show it.
//
// It exists for QWidget::render: rendering a widget straight onto a QPrinter goes through a bitmap
// at printer resolution, while rendering onto this device keeps every call.
//
// The device reports the metrics of a screen device (size, resolution), so that widgets lay out and
// size their fonts exactly as on screen: one device pixel is one unit of the target painter.
class PaintForwarder : public QPaintDevice
{
public:
    // target must stay active while a painter is open on this device; size and metricsSource give
    // the device's size and its resolution (usually the widget that will be rendered).
    PaintForwarder(QPainter* target, const QSize& size, const QPaintDevice* metricsSource);
    ~PaintForwarder() override;

    QPaintEngine* paintEngine() const override;

    // Pages are sharper than screens: wherever `shown` is drawn, `drawn` (the same picture at
    // more pixels) reaches the target instead, over the same area.
    void drawInstead(const QPixmap& shown, const QPixmap& drawn);
    // Draws nothing translucent: a translucent colour or picture reaches the target as the
    // opaque one it gives over what lies beneath (the last opaque fill under it, or background).
    // Print filters turn a page with any transparency into one picture.
    void flattenOver(const QColor& background);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    const QPaintDevice* m_metricsSource;
    std::unique_ptr<ForwardingPaintEngine> m_engine;
};
