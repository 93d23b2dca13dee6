#include "gui/game/CalledBoard.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace {

// Between tiles, room for the latest call's outline; for the room, a heavy frame.
constexpr qreal DeskGap = 6;
constexpr qreal DeskOutline = 3;
constexpr qreal RoomGap = 8;
constexpr qreal RoomOutline = 6;
// A tile's margins and the tick's room, as fractions of the type's pixel size.
constexpr qreal SideMargin = 0.15;
constexpr qreal EndMargin = 0.08;
constexpr qreal TickRoom = 0.6;
// The grids whose estimated type comes this near the best are tried, the best few of them.
constexpr qreal NearBest = 0.85;
constexpr int TriedGrids = 8;
// The measures are taken at this size and scaled.
constexpr int MeasurePixels = 100;
// How many sizes the board keeps fits for: a window dragged to size passes through many.
constexpr int KeptFits = 64;
// A board that cannot show every tile sets its grid by this many answers spread over the list, so
// that this share of them fits a tile on two lines.
constexpr int SampleSize = 256;
constexpr qreal SampleShare = 0.9;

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

// The value that `share` of `values` do not pass.
qreal widthForShare(std::vector<qreal> values, qreal share)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + std::ptrdiff_t(std::ceil(share * qreal(values.size())) - 1);
    std::nth_element(values.begin(), at, values.end());
    return *at;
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
    m_calls.clear();
    m_measures.clear();
    m_sample.clear();
    m_measured = 0;
    m_fits.clear();
    update();
}

void CalledBoard::setCalls(const std::vector<int>& tiles)
{
    for (const int tile : m_calls)
        m_called[size_t(tile)] = false;
    m_calls.clear();
    for (const int tile : tiles) {
        if (tile >= 0 && tile < tileCount() && !m_called[size_t(tile)]) {
            m_calls.push_back(tile);
            m_called[size_t(tile)] = true;
        }
    }
    update();
}

void CalledBoard::addCall(int tile)
{
    if (tile < 0 || tile >= tileCount() || m_called[size_t(tile)])
        return;
    m_calls.push_back(tile);
    m_called[size_t(tile)] = true;
    update();
}

void CalledBoard::takeBackCall()
{
    if (m_calls.empty())
        return;
    m_called[size_t(m_calls.back())] = false;
    m_calls.pop_back();
    update();
}

qreal CalledBoard::pointsOf(const QFont& font) const
{
    return font.pixelSize() * 72.0 / logicalDpiY();
}

CalledBoard::Measure CalledBoard::measure(const QFontMetricsF& metrics, const QString& answer) const
{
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
    ++m_measured;
    return {metrics.horizontalAdvance(answer) / MeasurePixels, twoLines / MeasurePixels};
}

void CalledBoard::measureAll() const
{
    if (m_measures.size() == size_t(m_answers.size()))
        return;
    QFont type = font();
    type.setPixelSize(MeasurePixels);
    const QFontMetricsF metrics(type);
    m_lineHeight = metrics.lineSpacing() / MeasurePixels;
    m_measures.clear();
    m_measures.reserve(size_t(m_answers.size()));
    for (const QString& answer : m_answers)
        m_measures.push_back(measure(metrics, answer));
}

void CalledBoard::measureSample() const
{
    if (!m_sample.empty())
        return;
    QFont type = font();
    type.setPixelSize(MeasurePixels);
    const QFontMetricsF metrics(type);
    const qint64 count = tileCount();
    const qint64 sampled = std::min<qint64>(count, SampleSize);
    for (qint64 i = 0; i < sampled; ++i)
        m_sample.push_back(measure(metrics, m_answers.at(i * count / sampled)));
}

qint64 CalledBoard::capacity(const QSize& size, int pixels) const
{
    // The narrowest tile holds the tick and a sliver of text; the shortest, one line.
    QFont type = font();
    type.setPixelSize(pixels);
    const qreal narrowest = 2 * sideMargin(pixels) + pixels * TickRoom + 1;
    const qreal shortest = QFontMetricsF(type).lineSpacing() + 2 * endMargin(pixels);
    const qint64 columns = qint64(std::floor((size.width() - 2 * margin() + gap()) / (narrowest + gap())));
    const qint64 rows = qint64(std::floor((size.height() - 2 * margin() + gap()) / (shortest + gap())));
    return std::max<qint64>(0, columns) * std::max<qint64>(0, rows);
}

qreal CalledBoard::estimate(const QSize& size, int columns) const
{
    const int rows = (tileCount() + columns - 1) / columns;
    const qreal tileWidth = (size.width() - 2 * margin() - (columns - 1) * gap()) / columns;
    const qreal tileHeight = (size.height() - 2 * margin() - (rows - 1) * gap()) / rows;
    if (tileWidth <= 0 || tileHeight <= 0)
        return 0;
    const qreal sides = 2 * SideMargin + TickRoom;
    const qreal ends = 2 * EndMargin;
    qreal pixels = m_largestPixels;
    for (const Measure& m : m_measures) {
        const qreal oneLine = std::min(tileWidth / (m.oneLine + sides), tileHeight / (m_lineHeight + ends));
        const qreal twoLines =
            std::min(tileWidth / (m.twoLines + sides), tileHeight / (2 * m_lineHeight + ends));
        pixels = std::min(pixels, std::max(oneLine, twoLines));
    }
    return pixels;
}

QRectF CalledBoard::tileRect(const QSize& size, const Fit& fit, int place) const
{
    const qreal width = (size.width() - 2 * margin() - (fit.columns - 1) * gap()) / fit.columns;
    const qreal height = (size.height() - 2 * margin() - fit.moreHeight - (fit.rows - 1) * gap()) / fit.rows;
    const int column = place % fit.columns;
    const int row = place / fit.columns;
    return QRectF(margin() + column * (width + gap()), margin() + row * (height + gap()), width, height);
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

bool CalledBoard::fitEveryTile(const QSize& size, Fit& fit) const
{
    // More answers than tiles of the smallest type could hold need not be measured to know.
    if (tileCount() > capacity(size, SmallestPixels))
        return false;
    measureAll();
    std::vector<std::pair<qreal, int>> estimates;
    for (int columns = 1; columns <= tileCount(); ++columns)
        estimates.emplace_back(estimate(size, columns), columns);
    const size_t tried = std::min(estimates.size(), size_t(TriedGrids));
    std::partial_sort(estimates.begin(), estimates.begin() + std::ptrdiff_t(tried), estimates.end(),
                      std::greater<>());
    estimates.resize(tried);
    if (estimates.front().first < SmallestPixels * NearBest)
        return false;
    // The estimate scales widths measured at one size, and Qt's wrapping and the type's own
    // metrics differ a little: the grids the estimate puts near the best are tried for real.
    int bestPixels = 0;
    int bestBroken = 0;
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
        int pixels = std::clamp(int(std::floor(estimated)), SmallestPixels, m_largestPixels);
        bool fits = fitsWith(pixels);
        while (!fits && pixels > SmallestPixels)
            fits = fitsWith(--pixels);
        if (!fits)
            continue;
        for (int more = 0; more < 8 && pixels < m_largestPixels && fitsWith(pixels + 1); ++more)
            ++pixels;
        // Of grids with the same type (the largest type reached by several), the one that cuts the
        // fewest words across lines.
        trial.font.setPixelSize(pixels);
        const int broken = brokenWords(size, trial);
        if (pixels > bestPixels || (pixels == bestPixels && broken < bestBroken)) {
            bestPixels = pixels;
            bestBroken = broken;
            fit = trial;
        }
    }
    return bestPixels > 0;
}

CalledBoard::Fit CalledBoard::fitSome(const QSize& size) const
{
    measureSample();
    Fit fit;
    fit.everyTile = false;
    fit.font = font();
    const int pixels = SmallestPixels;
    fit.font.setPixelSize(pixels);
    const QFontMetricsF metrics(fit.font);
    fit.moreHeight = metrics.lineSpacing() + gap();

    std::vector<qreal> oneLine;
    std::vector<qreal> twoLines;
    for (const Measure& m : m_sample) {
        oneLine.push_back(m.oneLine * pixels);
        twoLines.push_back(m.twoLines * pixels);
    }
    const qreal sides = 2 * sideMargin(pixels) + pixels * TickRoom;
    const qreal wide = widthForShare(twoLines, SampleShare) + sides;
    fit.columns = std::max(1, int(std::floor((size.width() - 2 * margin() + gap()) / (wide + gap()))));
    const qreal tileWidth = (size.width() - 2 * margin() - (fit.columns - 1) * gap()) / fit.columns;
    const int lines = widthForShare(oneLine, SampleShare) + sides <= tileWidth ? 1 : 2;
    const qreal tileHeight = lines * metrics.lineSpacing() + 2 * endMargin(pixels);
    const qreal height = size.height() - 2 * margin() - fit.moreHeight;
    fit.rows = std::max(0, int(std::floor((height + gap()) / (tileHeight + gap()))));
    return fit;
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
    if (tileCount() > 0 && !size.isEmpty() && !fitEveryTile(size, fit))
        fit = fitSome(size);
    if (m_fits.size() >= KeptFits)
        m_fits.clear();
    m_fits.insert(key, fit);
    return fit;
}

std::vector<int> CalledBoard::shownTiles(const Fit& fit) const
{
    std::vector<int> shown;
    if (fit.everyTile) {
        shown.resize(size_t(tileCount()));
        std::iota(shown.begin(), shown.end(), 0);
        return shown;
    }
    // The calls, the latest first, then the answers not called in the list's order: once the
    // calls fill the board no answer is looked at, and before that fewer than twice the tiles.
    const size_t room = size_t(fit.columns) * size_t(fit.rows);
    for (auto call = m_calls.rbegin(); call != m_calls.rend() && shown.size() < room; ++call)
        shown.push_back(*call);
    for (int tile = 0; tile < tileCount() && shown.size() < room; ++tile) {
        if (!m_called[size_t(tile)])
            shown.push_back(tile);
    }
    return shown;
}

QString CalledBoard::moreText(int shown) const
{
    const int more = tileCount() - shown;
    return more > 0 ? tr("and %L1 more").arg(more) : QString();
}

QString CalledBoard::shownText(const QFont& font, const QRectF& room, const QString& answer)
{
    const QFontMetricsF metrics(font);
    const qreal line = metrics.lineSpacing();
    const QRectF needed = metrics.boundingRect(room, TextFlags, answer);
    if (needed.width() <= room.width() && needed.height() <= room.height() && needed.height() <= 2.5 * line)
        return answer;
    if (room.height() < 2 * line)
        return metrics.elidedText(answer, Qt::ElideRight, room.width());
    // The first line as Qt would break it, the rest cut short on the second.
    QTextLayout layout(answer, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    int length = answer.size();
    if (first.isValid()) {
        first.setLineWidth(room.width());
        length = first.textLength();
    }
    layout.endLayout();
    return answer.left(length).trimmed() + QLatin1Char('\n') +
           metrics.elidedText(answer.mid(length).trimmed(), Qt::ElideRight, room.width());
}

void CalledBoard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_measures.clear();
        m_sample.clear();
        m_measured = 0;
        m_fits.clear();
        update();
    }
}

CalledBoard::Colours CalledBoard::colours() const
{
    if (m_forTheRoom) {
        // Fixed, whatever the desktop's colours: every text at 7:1 or more against its fill.
        Colours room;
        room.ground = Qt::white;
        room.tile = QColor(242, 242, 242);
        room.tileText = Qt::black;
        room.border = QColor(90, 90, 90);
        room.called = QColor(0, 70, 140);
        room.calledText = Qt::white;
        room.latest = QColor(255, 210, 0);
        room.latestText = Qt::black;
        room.frame = Qt::black;
        return room;
    }
    const QPalette& palette = this->palette();
    Colours desk;
    desk.ground = palette.color(QPalette::Window);
    desk.tile = palette.color(QPalette::Base);
    desk.tileText = palette.color(QPalette::Text);
    desk.border = palette.color(QPalette::Mid);
    desk.called = palette.color(QPalette::Highlight);
    desk.calledText = palette.color(QPalette::HighlightedText);
    desk.latest = desk.called;
    desk.latestText = desk.calledText;
    desk.frame = palette.color(QPalette::WindowText);
    return desk;
}

void CalledBoard::setForTheRoom(bool room, int largestPixels)
{
    const int largest = std::max(SmallestPixels, largestPixels);
    if (room == m_forTheRoom && largest == m_largestPixels)
        return;
    m_forTheRoom = room;
    m_largestPixels = largest;
    m_fits.clear();
    update();
}

qreal CalledBoard::gap() const
{
    return m_forTheRoom ? RoomGap : DeskGap;
}

qreal CalledBoard::outline() const
{
    return m_forTheRoom ? RoomOutline : DeskOutline;
}

qreal CalledBoard::margin() const
{
    return outline();
}

int CalledBoard::brokenWords(const QSize& size, const Fit& fit) const
{
    if (!fit.everyTile)
        return 0;
    const QFontMetricsF metrics(fit.font);
    int broken = 0;
    for (int tile = 0; tile < tileCount(); ++tile) {
        const qreal room = textRect(tileRect(size, fit, tile), fit.font).width();
        const QStringList words = m_answers.at(tile).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        broken += std::any_of(words.begin(), words.end(),
                              [&](const QString& word) { return metrics.horizontalAdvance(word) > room; });
    }
    return broken;
}

int CalledBoard::narrowestWidth(int height, int widest) const
{
    // The type grows with the width until the height holds it back, or the largest type: the
    // narrowest width with the type of the widest, and no more words cut across lines, leaves the
    // rest to the question.
    const QSize wide(widest, height);
    const Fit widestFit = fitFor(wide);
    const int pixels = widestFit.font.pixelSize();
    const int broken = brokenWords(wide, widestFit);
    int low = widest / 3;
    int high = widest;
    while (high - low > 8) {
        const int middle = low + (high - low) / 2;
        const QSize tried(middle, height);
        const Fit fit = fitFor(tried);
        if (fit.font.pixelSize() >= pixels && brokenWords(tried, fit) <= broken)
            high = middle;
        else
            low = middle;
    }
    return high;
}

void CalledBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Colours ink = colours();
    if (m_forTheRoom)
        painter.fillRect(rect(), ink.ground);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (tileCount() == 0)
        return;
    const Fit fit = fitFor(size());
    const std::vector<int> shown = shownTiles(fit);
    painter.setFont(fit.font);
    const int pixels = fit.font.pixelSize();
    const qreal frame = outline();
    for (int place = 0; place < int(shown.size()); ++place) {
        const int tile = shown[size_t(place)];
        const QRectF area = tileRect(size(), fit, place);
        if (!event->rect().intersects(area.adjusted(-frame, -frame, frame, frame).toAlignedRect()))
            continue;
        const bool called = isCalled(tile);
        const bool isLatest = tile == latest();
        painter.setPen(QPen(ink.border, 1));
        painter.setBrush(isLatest ? ink.latest : called ? ink.called : ink.tile);
        painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
        const QColor text = isLatest ? ink.latestText : called ? ink.calledText : ink.tileText;
        if (called) {
            // The tick, so that a called tile reads as called without its colour.
            const qreal side = sideMargin(pixels);
            const qreal tick = std::min(pixels * TickRoom, area.height() - 2 * endMargin(pixels));
            const QRectF box(area.left() + side, area.center().y() - tick / 2, tick, tick);
            QPainterPath path;
            path.moveTo(box.left() + 0.1 * tick, box.top() + 0.55 * tick);
            path.lineTo(box.left() + 0.4 * tick, box.top() + 0.85 * tick);
            path.lineTo(box.left() + 0.95 * tick, box.top() + 0.15 * tick);
            painter.setPen(QPen(text, std::max(2.0, tick / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
        painter.setPen(text);
        const QRectF room = textRect(area, fit.font);
        painter.drawText(room, TextFlags,
                         fit.everyTile ? answerAt(tile) : shownText(fit.font, room, answerAt(tile)));
        if (isLatest) {
            // Outside the tile, in the gap: the frame never covers the answer.
            painter.setPen(QPen(ink.frame, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(-frame / 2, -frame / 2, frame / 2, frame / 2));
        }
    }
    if (!fit.everyTile) {
        const QRectF line(margin(), height() - margin() - fit.moreHeight + gap(), width() - 2 * margin(),
                          fit.moreHeight - gap());
        painter.setPen(m_forTheRoom ? ink.tileText : palette().color(QPalette::WindowText));
        painter.drawText(line, Qt::AlignCenter, moreText(int(shown.size())));
    }
}
