#include "gui/printing/PaintForwarder.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Whether drawing with the brush lets what lies beneath show through.
bool isTranslucent(const QBrush& brush)
{
    switch (brush.style()) {
    case Qt::NoBrush:
        return false;
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern: {
        const QGradientStops stops = brush.gradient()->stops();
        return std::any_of(stops.cbegin(), stops.cend(),
                           [](const QGradientStop& stop) { return stop.second.alpha() < 255; });
    }
    case Qt::TexturePattern:
        return false;
    default:
        return brush.color().alpha() < 255;
    }
}

// The colour a translucent colour gives over an opaque one.
QColor over(const QColor& colour, const QColor& beneath)
{
    if (colour.alpha() == 255)
        return colour;
    const qreal alpha = colour.alphaF();
    const auto mix = [alpha](float top, float bottom) { return top * alpha + bottom * (1 - alpha); };
    return QColor::fromRgbF(mix(colour.redF(), beneath.redF()), mix(colour.greenF(), beneath.greenF()),
                            mix(colour.blueF(), beneath.blueF()));
}

QBrush over(const QBrush& brush, const QColor& beneath)
{
    if (const QGradient* gradient = brush.gradient()) {
        QGradient flat = *gradient;
        QGradientStops stops = flat.stops();
        for (QGradientStop& stop : stops)
            stop.second = over(stop.second, beneath);
        flat.setStops(stops);
        QBrush result(flat);
        result.setTransform(brush.transform());
        return result;
    }
    QBrush result = brush;
    result.setColor(over(brush.color(), beneath));
    return result;
}

template<typename Point>
QRectF boundsOf(const Point* points, int count)
{
    if (count <= 0)
        return {};
    qreal left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min<qreal>(left, points[i].x());
        right = std::max<qreal>(right, points[i].x());
        top = std::min<qreal>(top, points[i].y());
        bottom = std::max<qreal>(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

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
        // The target's clip is its own to begin with: what a call without a clip of its own needs.
        m_appliedClip.reset();
        m_clipApplied = true;
        m_fills.clear();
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

    void updateState(const QPaintEngineState& changed) override
    {
        const DirtyFlags flags = changed.state();
        if (flags & DirtyTransform) {
            m_transform = changed.transform();
            m_target->setWorldTransform(m_transform * m_base);
        }
        if (flags & DirtyPen) {
            m_pen = changed.pen();
            m_translucentPen = m_flatten && isTranslucent(m_pen.brush());
            m_target->setPen(m_pen);
        }
        if (flags & DirtyBrush) {
            m_brush = changed.brush();
            m_translucentBrush = m_flatten && isTranslucent(m_brush);
            m_target->setBrush(m_brush);
        }
        if (flags & DirtyBrushOrigin)
            m_target->setBrushOrigin(changed.brushOrigin());
        if (flags & DirtyFont)
            m_target->setFont(changed.font());
        if (flags & DirtyBackground)
            m_target->setBackground(changed.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            m_target->setBackgroundMode(changed.backgroundMode());
        if (flags & DirtyHints) {
            m_target->setRenderHints(m_target->renderHints(), false);
            m_target->setRenderHints(changed.renderHints(), true);
        }
        if (flags & DirtyOpacity)
            m_target->setOpacity(m_baseOpacity * changed.opacity());
        if (flags & DirtyCompositionMode)
            m_target->setCompositionMode(changed.compositionMode());
        // Clips are read from the source painter when drawing (applyClip).
    }

    void drawRects(const QRect* rects, int count) override
    {
        applyClip();
        for (int i = 0; i < count; ++i)
            flattenPaint(QRectF(rects[i]));
        m_target->drawRects(rects, count);
        for (int i = 0; i < count; ++i)
            noteFill(QRectF(rects[i]));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        applyClip();
        for (int i = 0; i < count; ++i)
            flattenPaint(rects[i]);
        m_target->drawRects(rects, count);
        for (int i = 0; i < count; ++i)
            noteFill(rects[i]);
    }
    void drawLines(const QLine* lines, int count) override
    {
        applyClip();
        if (m_translucentPen || m_translucentBrush)
            flattenPaint(boundsOf(reinterpret_cast<const QPoint*>(lines), count * 2));
        m_target->drawLines(lines, count);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        applyClip();
        if (m_translucentPen || m_translucentBrush)
            flattenPaint(boundsOf(reinterpret_cast<const QPointF*>(lines), count * 2));
        m_target->drawLines(lines, count);
    }
    void drawEllipse(const QRectF& rect) override
    {
        applyClip();
        flattenPaint(rect);
        m_target->drawEllipse(rect);
    }
    void drawEllipse(const QRect& rect) override
    {
        applyClip();
        flattenPaint(rect);
        m_target->drawEllipse(rect);
    }
    void drawPath(const QPainterPath& path) override
    {
        applyClip();
        if (m_translucentPen || m_translucentBrush)
            flattenPaint(path.controlPointRect());
        m_target->drawPath(path);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        applyClip();
        if (m_translucentPen || m_translucentBrush)
            flattenPaint(boundsOf(points, count));
        m_target->drawPoints(points, count);
    }
    void drawPoints(const QPoint* points, int count) override
    {
        applyClip();
        if (m_translucentPen || m_translucentBrush)
            flattenPaint(boundsOf(points, count));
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
        if (m_flatten && pixmap.hasAlphaChannel()) {
            m_target->drawPixmap(rect, flattened(pixmap, beneath(rect)), source);
            return;
        }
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
        if (m_flatten && image.hasAlphaChannel()) {
            m_target->drawPixmap(rect, flattened(QPixmap::fromImage(image, flags), beneath(rect)), source);
            return;
        }
        m_target->drawImage(rect, image, source, flags);
    }
    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        // The glyphs' box, with room for glyphs that reach beyond their advance (italics, bold).
        const qreal height = item.ascent() + item.descent();
        const QRectF box(position.x() - height / 2, position.y() - item.ascent() - 1, item.width() + height,
                         height + 2);
        applyClip(m_transform.mapRect(box));
        flattenPaint(box);
        m_target->drawTextItem(position, item);
    }

    // Translucent drawing on paper makes print filters turn the whole page into one picture.
    // With flattening on, every translucent colour is drawn as the opaque colour it gives over
    // what lies beneath: the last opaque fill under it, or the background.
    void setFlattening(const QColor& background)
    {
        m_flatten = true;
        m_background = background;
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

    // The colour beneath an item, from its bounds in the source painter's coordinates.
    QColor beneath(const QRectF& bounds) const
    {
        const QRectF device = m_transform.mapRect(bounds);
        for (auto fill = m_fills.crbegin(); fill != m_fills.crend(); ++fill) {
            if (fill->rect.contains(device))
                return fill->colour;
        }
        return m_background;
    }

    // Sets the target's pen and brush to the opaque colours the translucent ones give over what
    // lies beneath the item.
    void flattenPaint(const QRectF& bounds)
    {
        if (!m_translucentPen && !m_translucentBrush)
            return;
        const QColor under = beneath(bounds.adjusted(-0.5, -0.5, 0.5, 0.5));
        if (m_translucentPen) {
            QPen pen = m_pen;
            pen.setBrush(over(m_pen.brush(), under));
            m_target->setPen(pen);
        }
        if (m_translucentBrush)
            m_target->setBrush(over(m_brush, under));
    }

    // Remembers an opaque fill of one colour, for the items drawn over it.
    void noteFill(const QRectF& rect)
    {
        if (!m_flatten || m_brush.style() != Qt::SolidPattern || m_brush.color().alpha() != 255)
            return;
        if (m_fills.size() >= kMostFills)
            m_fills.erase(m_fills.begin());
        m_fills.push_back({m_transform.mapRect(rect), m_brush.color()});
    }

    // The picture over an opaque colour; the same object for the same picture and colour, on
    // every page a capture draws, so that a PDF embeds it once.
    static QPixmap flattened(const QPixmap& pixmap, const QColor& under)
    {
        // Kept across captures (a forwarder lives for one page); emptied now and then.
        static QHash<QPair<qint64, QRgb>, QPixmap> done;
        const auto key = qMakePair(pixmap.cacheKey(), under.rgb());
        const auto found = done.constFind(key);
        if (found != done.constEnd())
            return *found;
        if (done.size() >= kMostFlattened)
            done.clear();
        QImage source = pixmap.toImage();
        source.setDevicePixelRatio(1);
        QImage flat(source.size(), QImage::Format_RGB32);
        flat.fill(under);
        {
            QPainter painter(&flat);
            painter.drawImage(QPointF(0, 0), source);
        }
        QPixmap result = QPixmap::fromImage(std::move(flat));
        result.setDevicePixelRatio(pixmap.devicePixelRatio());
        done.insert(key, result);
        return result;
    }

    struct Fill
    {
        QRectF rect; // device coordinates
        QColor colour;
    };
    static constexpr size_t kMostFills = 256;
    static constexpr int kMostFlattened = 64;

    QPainter* m_target;
    bool m_flatten = false;
    QColor m_background = Qt::white;
    QPen m_pen;
    QBrush m_brush;
    bool m_translucentPen = false;
    bool m_translucentBrush = false;
    std::vector<Fill> m_fills; // opaque fills on this page so far, the latest last
    QPixmap m_shown;           // drawn as m_drawn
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

void PaintForwarder::flattenOver(const QColor& background)
{
    m_engine->setFlattening(background);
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
