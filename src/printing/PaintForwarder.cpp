#include "printing/PaintForwarder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <optional>

namespace {

// The features of the target's engine: a painter on the forwarder then does what it would do on
// the target itself (a text cursor, say, is inverted only where raster operations exist).
QPaintEngine::PaintEngineFeatures featuresOf(const QPainter* target)
{
    QPaintEngine::PaintEngineFeatures features;
    const QPaintEngine* engine = target->paintEngine();
    if (!engine)
        return features;
    for (int bit = 0; bit < 32; ++bit) {
        const auto feature = QPaintEngine::PaintEngineFeatures::fromInt(int(1u << bit));
        if (engine->hasFeature(feature))
            features |= feature;
    }
    return features;
}

} // namespace

// Passes every call on to the target painter. The source painter's own state (pen, brush, font,
// transform, ...) arrives through updateState and is copied onto the target; its clip, and the
// widget clipping that QWidget::render sets up as the engine's system clip, are applied before
// every drawing call, so that a widget draws only inside its own rectangle, as on screen.
class ForwardingPaintEngine final : public QPaintEngine
{
public:
    explicit ForwardingPaintEngine(QPainter* target)
        : QPaintEngine(featuresOf(target))
        , m_target(target)
    {}

    bool begin(QPaintDevice*) override
    {
        if (!m_target->isActive())
            return false;
        m_target->save();
        m_base = m_target->worldTransform();
        m_baseOpacity = m_target->opacity();
        m_baseClip =
            m_target->hasClipping() ? std::optional<QPainterPath>(m_target->clipPath()) : std::nullopt;
        m_appliedClip.reset();
        m_clipApplied = false;
        m_target->setBackgroundMode(Qt::TransparentMode);
        setActive(true);
        return true;
    }

    bool end() override
    {
        m_target->restore();
        setActive(false);
        return true;
    }

    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyTransform) {
            m_transform = state.transform();
            m_target->setWorldTransform(m_transform * m_base);
        }
        if (flags & DirtyPen)
            m_target->setPen(state.pen());
        if (flags & DirtyBrush)
            m_target->setBrush(state.brush());
        if (flags & DirtyBrushOrigin)
            m_target->setBrushOrigin(state.brushOrigin());
        if (flags & DirtyFont)
            m_target->setFont(state.font());
        if (flags & DirtyBackground)
            m_target->setBackground(state.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            m_target->setBackgroundMode(state.backgroundMode());
        if (flags & DirtyHints) {
            m_target->setRenderHints(m_target->renderHints(), false);
            m_target->setRenderHints(state.renderHints(), true);
        }
        if (flags & DirtyOpacity)
            m_target->setOpacity(m_baseOpacity * state.opacity());
        if (flags & DirtyCompositionMode)
            m_target->setCompositionMode(state.compositionMode());
        // Clips are read from the source painter when drawing (applyClip).
    }

    void drawRects(const QRect* rects, int count) override
    {
        applyClip();
        m_target->drawRects(rects, count);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        applyClip();
        m_target->drawRects(rects, count);
    }
    void drawLines(const QLine* lines, int count) override
    {
        applyClip();
        m_target->drawLines(lines, count);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        applyClip();
        m_target->drawLines(lines, count);
    }
    void drawEllipse(const QRectF& rect) override
    {
        applyClip();
        m_target->drawEllipse(rect);
    }
    void drawEllipse(const QRect& rect) override
    {
        applyClip();
        m_target->drawEllipse(rect);
    }
    void drawPath(const QPainterPath& path) override
    {
        applyClip();
        m_target->drawPath(path);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        applyClip();
        m_target->drawPoints(points, count);
    }
    void drawPoints(const QPoint* points, int count) override
    {
        applyClip();
        m_target->drawPoints(points, count);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        forwardPolygon(points, count, mode);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        forwardPolygon(points, count, mode);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        applyClip(m_transform.mapRect(rect));
        if (!m_shown.isNull() && pixmap.cacheKey() == m_shown.cacheKey()) {
            const qreal scaleX = qreal(m_drawn.width()) / m_shown.width();
            const qreal scaleY = qreal(m_drawn.height()) / m_shown.height();
            m_target->drawPixmap(rect, m_drawn,
                                 QRectF(source.x() * scaleX, source.y() * scaleY, source.width() * scaleX,
                                        source.height() * scaleY));
            return;
        }
        m_target->drawPixmap(rect, pixmap, source);
    }
    void drawInstead(const QPixmap& shown, const QPixmap& drawn)
    {
        m_shown = shown;
        m_drawn = drawn;
    }

    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        applyClip();
        m_target->drawTiledPixmap(rect, pixmap, offset);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        applyClip();
        m_target->drawImage(rect, image, source, flags);
    }
    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        // The glyphs' box, with room for glyphs that reach beyond their advance (italics, bold).
        const qreal height = item.ascent() + item.descent();
        const QRectF box(position.x() - height / 2, position.y() - item.ascent() - 1, item.width() + height,
                         height + 2);
        applyClip(m_transform.mapRect(box));
        m_target->drawTextItem(position, item);
    }

private:
    template<typename Point>
    void forwardPolygon(const Point* points, int count, PolygonDrawMode mode)
    {
        applyClip();
        switch (mode) {
        case PolylineMode:
            m_target->drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target->drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_target->drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_target->drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }

    // A clip in device coordinates. Widget clips are rectangles, kept exactly as a region; any
    // other shape is kept as a path.
    struct Clip
    {
        bool isRegion = true;
        QRegion region;
        QPainterPath path;

        QPainterPath asPath() const
        {
            if (!isRegion)
                return path;
            QPainterPath result;
            result.addRegion(region);
            return result;
        }
        Clip intersected(const Clip& other) const
        {
            if (isRegion && other.isRegion)
                return {true, region & other.region, {}};
            return {false, {}, asPath().intersected(other.asPath())};
        }
        bool operator==(const Clip& other) const
        {
            return isRegion == other.isRegion && (isRegion ? region == other.region : path == other.path);
        }
    };

    // The source painter's clip in device coordinates. It is read from the painter itself rather
    // than followed through updateState: after a restore() on a widget's painter, Qt 6.4 replays
    // the saved clips to engines like this one with the widget's offset applied a second time.
    std::optional<Clip> sourceClip() const
    {
        const QPainter* source = painter();
        if (!source || !source->hasClipping())
            return std::nullopt;
        const bool wholePixels = m_transform.type() <= QTransform::TxTranslate &&
                                 m_transform.dx() == qRound(m_transform.dx()) &&
                                 m_transform.dy() == qRound(m_transform.dy());
        if (wholePixels)
            return Clip{true, m_transform.map(source->clipRegion()), {}};
        return Clip{false, {}, m_transform.map(source->clipPath())};
    }

    static bool contains(const Clip& clip, const QRectF& bounds)
    {
        return clip.isRegion ? clip.region.contains(bounds.toAlignedRect()) : clip.path.contains(bounds);
    }

    // Sets the target's clip to the system clip (the widget being drawn) and the source painter's
    // clip, when that differs from the clip last set. An item whose device bounds are given and lie
    // inside its widget needs no clip: the clip already set is kept if it holds the item too, and
    // otherwise dropped. Texts and pictures inside their widgets so reach the page without a clip
    // of their own, which keeps the page small and quick to write.
    void applyClip(const std::optional<QRectF>& itemBounds = std::nullopt)
    {
        std::optional<Clip> clip;
        const QRegion system = systemClip();
        if (!system.isEmpty())
            clip = Clip{true, system, {}};
        if (const std::optional<Clip> source = sourceClip())
            clip = clip ? clip->intersected(*source) : *source;
        // Only where the widget set no clip of its own: one that does (a field drawing its
        // selection) may rely on it beyond the item's box.
        const bool ownClip = painter() && painter()->hasClipping();
        if (itemBounds && clip && !ownClip && contains(*clip, *itemBounds)) {
            if (m_clipApplied && (!m_appliedClip || contains(*m_appliedClip, *itemBounds)))
                return;
            clip.reset();
        }
        if (m_clipApplied && clip == m_appliedClip)
            return;
        m_clipApplied = true;
        m_appliedClip = clip;
        const QTransform world = m_target->worldTransform();
        m_target->setWorldTransform(m_base);
        if (clip) {
            if (clip->isRegion)
                m_target->setClipRegion(clip->region);
            else
                m_target->setClipPath(clip->path);
            if (m_baseClip)
                m_target->setClipPath(*m_baseClip, Qt::IntersectClip);
        } else if (m_baseClip) {
            m_target->setClipPath(*m_baseClip);
        } else {
            m_target->setClipping(false);
        }
        m_target->setWorldTransform(world);
    }

    QPainter* m_target;
    QPixmap m_shown; // drawn as m_drawn
    QPixmap m_drawn;
    QTransform m_base;
    QTransform m_transform; // the source painter's matrix: its coordinates to device coordinates
    qreal m_baseOpacity = 1.0;
    std::optional<QPainterPath> m_baseClip; // the target's own clip when the capture began
    std::optional<Clip> m_appliedClip;
    bool m_clipApplied = false;
};

PaintForwarder::PaintForwarder(QPainter* target, const QSize& size, const QPaintDevice* metricsSource)
    : m_size(size)
    , m_metricsSource(metricsSource)
    , m_engine(std::make_unique<ForwardingPaintEngine>(target))
{}

PaintForwarder::~PaintForwarder() = default;

QPaintEngine* PaintForwarder::paintEngine() const
{
    return m_engine.get();
}

void PaintForwarder::drawInstead(const QPixmap& shown, const QPixmap& drawn)
{
    m_engine->drawInstead(shown, drawn);
}

int PaintForwarder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_metricsSource->logicalDpiX());
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_metricsSource->logicalDpiY());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_metricsSource->logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_metricsSource->logicalDpiY();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}
