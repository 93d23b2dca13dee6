#include "gui/game/CalledBoard.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Between tiles, room for the latest call's outline.
constexpr qreal Gap = 6;
constexpr qreal Outline = 3;
// Around the tiles, the outline of a tile on the edge.
constexpr qreal Margin = Outline;
// A tile's margins and the tick's room, as fractions of the type's pixel size.
constexpr qreal SideMargin = 0.15;
constexpr qreal EndMargin = 0.08;
constexpr qreal TickRoom = 0.6;
// The type never goes below or above these, in pixels.
constexpr int SmallestPixels = 6;
constexpr int LargestPixels = 200;
// The grids whose estimated type comes this near the best are tried, the best few of them.
constexpr qreal NearBest = 0.85;
constexpr int TriedGrids = 8;
// The measures are taken at this size and scaled.
constexpr int MeasurePixels = 100;
// How many sizes the board keeps fits for: a window dragged to size passes through many.
constexpr int KeptFits = 64;

quint64 sizeKey(const QSize& size)
{
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

qreal sideMargin(int pixels)
{
    return std::max(2.0, pixels * SideMargin);
}

qreal endMargin(int pixels)
{
    return std::max(1.0, pixels * EndMargin);
}

// The narrowest the wider line can be when `text` is split on two lines at one of `breaks` (the
// lengths of the first line).
qreal bestSplit(const QFontMetricsF& metrics, const QString& text, const QList<int>& breaks)
{
    qreal best = metrics.horizontalAdvance(text);
    for (int length : breaks) {
        const qreal first = metrics.horizontalAdvance(text.left(length).trimmed());
        const qreal second = metrics.horizontalAdvance(text.mid(length).trimmed());
        best = std::min(best, std::max(first, second));
    }
    return best;
}

} // namespace

CalledBoard::CalledBoard(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 80);
    // Tab reaches the board, for a screen reader to read what is called.
    setFocusPolicy(Qt::TabFocus);
}

void CalledBoard::setAnswers(const QStringList& answers)
{
    if (answers == m_answers)
        return;
    m_answers = answers;
    m_called.assign(size_t(answers.size()), false);
    m_latest = -1;
    m_measures.clear();
    m_fits.clear();
    update();
}

void CalledBoard::setCalled(std::vector<bool> called, int latest)
{
    called.resize(size_t(m_answers.size()), false);
    if (latest < 0 || latest >= tileCount() || !called[size_t(latest)])
        latest = -1;
    if (called == m_called && latest == m_latest)
        return;
    m_called = std::move(called);
    m_latest = latest;
    update();
}

qreal CalledBoard::pointsOf(const QFont& font) const
{
    return font.pixelSize() * 72.0 / logicalDpiY();
}

void CalledBoard::measure() const
{
    if (m_measures.size() == size_t(m_answers.size()))
        return;
    QFont type = font();
    type.setPixelSize(MeasurePixels);
    const QFontMetricsF metrics(type);
    m_lineHeight = metrics.lineSpacing() / MeasurePixels;
    m_measures.clear();
    m_measures.reserve(size_t(m_answers.size()));
    for (const QString& answer : m_answers) {
        // Qt breaks at spaces, and within a word only when the word is too long for a line.
        QList<int> spaces;
        QList<int> anywhere;
        for (int at = 1; at < answer.size(); ++at) {
            if (answer.at(at).isSpace())
                spaces << at;
            else if (!answer.at(at).isLowSurrogate())
                anywhere << at;
        }
        const qreal twoLines = bestSplit(metrics, answer, spaces.isEmpty() ? anywhere : spaces);
        m_measures.push_back({metrics.horizontalAdvance(answer) / MeasurePixels, twoLines / MeasurePixels});
    }
}

qreal CalledBoard::estimate(const QSize& size, int columns) const
{
    const int rows = (tileCount() + columns - 1) / columns;
    const qreal tileWidth = (size.width() - 2 * Margin - (columns - 1) * Gap) / columns;
    const qreal tileHeight = (size.height() - 2 * Margin - (rows - 1) * Gap) / rows;
    if (tileWidth <= 0 || tileHeight <= 0)
        return 0;
    const qreal sides = 2 * SideMargin + TickRoom;
    const qreal ends = 2 * EndMargin;
    qreal pixels = LargestPixels;
    for (const Measure& m : m_measures) {
        const qreal oneLine = std::min(tileWidth / (m.oneLine + sides), tileHeight / (m_lineHeight + ends));
        const qreal twoLines =
            std::min(tileWidth / (m.twoLines + sides), tileHeight / (2 * m_lineHeight + ends));
        pixels = std::min(pixels, std::max(oneLine, twoLines));
    }
    return pixels;
}

QRectF CalledBoard::tileRect(const QSize& size, const Fit& fit, int tile) const
{
    const qreal width = (size.width() - 2 * Margin - (fit.columns - 1) * Gap) / fit.columns;
    const qreal height = (size.height() - 2 * Margin - (fit.rows - 1) * Gap) / fit.rows;
    const int column = tile % fit.columns;
    const int row = tile / fit.columns;
    return QRectF(Margin + column * (width + Gap), Margin + row * (height + Gap), width, height);
}

QRectF CalledBoard::textRect(const QRectF& tile, const QFont& font) const
{
    const int pixels = font.pixelSize();
    const qreal side = sideMargin(pixels);
    const qreal end = endMargin(pixels);
    return tile.adjusted(side + pixels * TickRoom, end, -side, -end);
}

bool CalledBoard::fitsAt(const QSize& size, const Fit& fit) const
{
    const QFontMetricsF metrics(fit.font);
    for (int tile = 0; tile < tileCount(); ++tile) {
        const QRectF room = textRect(tileRect(size, fit, tile), fit.font);
        if (room.width() <= 0 || room.height() <= 0)
            return false;
        const QRectF needed = metrics.boundingRect(room, TextFlags, m_answers.at(tile));
        if (needed.width() > room.width() || needed.height() > room.height())
            return false;
        // Two lines at most: a word cut in three pieces no longer reads as one.
        if (needed.height() > 2.5 * metrics.lineSpacing())
            return false;
    }
    return true;
}

CalledBoard::Fit CalledBoard::fitFor(const QSize& size) const
{
    const quint64 key = sizeKey(size);
    if (const auto kept = m_fits.constFind(key); kept != m_fits.constEnd())
        return *kept;

    Fit fit;
    fit.font = font();
    fit.columns = 1;
    fit.rows = std::max(1, tileCount());
    fit.font.setPixelSize(SmallestPixels);
    if (tileCount() > 0 && !size.isEmpty()) {
        measure();
        std::vector<std::pair<qreal, int>> estimates;
        for (int columns = 1; columns <= tileCount(); ++columns)
            estimates.emplace_back(estimate(size, columns), columns);
        const size_t tried = std::min(estimates.size(), size_t(TriedGrids));
        std::partial_sort(estimates.begin(), estimates.begin() + std::ptrdiff_t(tried), estimates.end(),
                          std::greater<>());
        estimates.resize(tried);
        // The estimate scales widths measured at one size, and Qt's wrapping and the type's own
        // metrics differ a little: the grids the estimate puts near the best are tried for real.
        int bestPixels = 0;
        for (const auto& [estimated, columns] : estimates) {
            if (estimated < estimates.front().first * NearBest)
                break;
            Fit trial = fit;
            trial.columns = columns;
            trial.rows = (tileCount() + columns - 1) / columns;
            const auto fitsWith = [&](int pixels) {
                trial.font.setPixelSize(pixels);
                return fitsAt(size, trial);
            };
            int pixels = std::clamp(int(std::floor(estimated)), SmallestPixels, LargestPixels);
            while (pixels > SmallestPixels && !fitsWith(pixels))
                --pixels;
            for (int more = 0; more < 8 && pixels < LargestPixels && fitsWith(pixels + 1); ++more)
                ++pixels;
            if (pixels > bestPixels) {
                bestPixels = pixels;
                fit = trial;
                fit.font.setPixelSize(pixels);
            }
        }
    }
    if (m_fits.size() >= KeptFits)
        m_fits.clear();
    m_fits.insert(key, fit);
    return fit;
}

void CalledBoard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_measures.clear();
        m_fits.clear();
        update();
    }
}

void CalledBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (tileCount() == 0)
        return;
    const Fit fit = fitFor(size());
    painter.setFont(fit.font);
    const int pixels = fit.font.pixelSize();
    const QPalette& colours = palette();
    for (int tile = 0; tile < tileCount(); ++tile) {
        const QRectF place = tileRect(size(), fit, tile);
        if (!event->rect().intersects(place.adjusted(-Outline, -Outline, Outline, Outline).toAlignedRect()))
            continue;
        const bool called = isCalled(tile);
        painter.setPen(QPen(colours.color(QPalette::Mid), 1));
        painter.setBrush(colours.color(called ? QPalette::Highlight : QPalette::Base));
        painter.drawRect(place.adjusted(0.5, 0.5, -0.5, -0.5));
        const QColor ink = colours.color(called ? QPalette::HighlightedText : QPalette::Text);
        if (called) {
            // The tick, so that a called tile reads as called without its colour.
            const qreal side = sideMargin(pixels);
            const qreal tick = std::min(pixels * TickRoom, place.height() - 2 * endMargin(pixels));
            const QRectF box(place.left() + side, place.center().y() - tick / 2, tick, tick);
            QPainterPath path;
            path.moveTo(box.left() + 0.1 * tick, box.top() + 0.55 * tick);
            path.lineTo(box.left() + 0.4 * tick, box.top() + 0.85 * tick);
            path.lineTo(box.left() + 0.95 * tick, box.top() + 0.15 * tick);
            painter.setPen(QPen(ink, std::max(2.0, tick / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
        painter.setPen(ink);
        painter.drawText(textRect(place, fit.font), TextFlags, answerAt(tile));
        if (tile == m_latest) {
            painter.setPen(QPen(colours.color(QPalette::WindowText), Outline));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(place.adjusted(-Outline / 2, -Outline / 2, Outline / 2, Outline / 2));
        }
    }
}
