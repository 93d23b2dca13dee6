#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <vector>

class QFontMetricsF;

// The board of a game night, to be read from the back of a hall: the answers of the game as
// tiles, the called ones filled and ticked (the tick says it without colour), the latest of them
// outlined; for the room, in a fill of its own inside a heavy frame. One widget draws every tile.
//
// While every answer fits at readable type, there is a tile per answer in the list's order, in the
// largest type at which every answer fits its tile, on one line or wrapped on two; the grid's
// columns are those that give the largest type. The type never goes below SmallestPixels: a list
// too long for that (a thousand answers on a window, a million on any screen) shows the tiles that
// fit at that type, and a line under them says how many more answers there are ("and 999,800
// more"). Those tiles are the calls, the latest first, then the answers not called in the list's
// order: the hall sees what was called, the latest at the top left, and while few are called what
// else is in the game. Their grid is set by a sample of the answers spread over the list, so that
// most answers fit their tile on two lines; a longer one is cut short with an ellipsis.
//
// The grid and the type are worked out once for each size the board takes, from the answers'
// widths measured once. No more answers are measured than the board could hold at the smallest
// type, whatever the list's length, and a call marks one tile: it costs the same on a list of
// ten answers or of a million.
class CalledBoard final : public QWidget
{
    Q_OBJECT

public:
    // The grid and the type of the tiles at one size of the board.
    struct Fit
    {
        QFont font;
        int columns = 0;
        int rows = 0;
        // A tile for every answer; otherwise the tiles that fit and the line of how many more,
        // this high under them.
        bool everyTile = true;
        qreal moreHeight = 0;
    };

    // The colours the board draws with.
    struct Colours
    {
        QColor ground, tile, tileText, border, called, calledText, latest, latestText, frame;
    };

    // The smallest type of the board, in pixels, as for the question above it (9 points on a
    // screen of 96 dots an inch): on a projector, as large as the screen is from afar, and a
    // board of 75 answers on the window as it opens still shows them all.
    static constexpr int SmallestPixels = 12;
    // The largest type, in pixels, unless the room's board sets its own.
    static constexpr int LargestPixels = 200;

    explicit CalledBoard(QWidget* parent = nullptr);

    // The tiles' texts, in order. Changed answers take the marks with them.
    void setAnswers(const QStringList& answers);
    // The tiles called, in the order called: the last is the latest. A tile out of range is left
    // out.
    void setCalls(const std::vector<int>& tiles);
    // One more call, the latest now; a tile out of range or called already changes nothing.
    void addCall(int tile);
    // The latest call is no longer shown as called.
    void takeBackCall();

    // For the room (the caller on the whole screen, on a projector): fixed colours at 7:1 or more
    // whatever the desktop's, the latest call in a fill of its own inside a heavy frame, and the
    // type never above largestPixels. Otherwise the desktop's colours, the latest outlined.
    void setForTheRoom(bool room, int largestPixels = LargestPixels);
    int largestPixels() const { return m_largestPixels; }
    Colours colours() const;
    // How many answers have a word too long for their tile's line, cut across two lines.
    int brokenWords(const QSize& size, const Fit& fit) const;
    // The width of the latest call's frame, drawn in the gap round its tile.
    qreal outline() const;
    // The narrowest width, from a third of `widest` up to it, at which the board of this height
    // keeps the type it has at `widest` and cuts no more words across lines (within a few pixels
    // of width): what the board needs, the rest being left to the question.
    int narrowestWidth(int height, int widest) const;

    int tileCount() const { return int(m_answers.size()); }
    QString answerAt(int tile) const { return m_answers.at(tile); }
    bool isCalled(int tile) const { return m_called.at(size_t(tile)); }
    // The tile outlined as the latest call, -1 when none is.
    int latest() const { return m_calls.empty() ? -1 : m_calls.back(); }

    // The grid and type for the board at `size`: with every tile, the columns that give the
    // largest type at which every answer fits inside its tile.
    Fit fitFor(const QSize& size) const;
    // The tiles shown by `fit`, place by place: every tile in order, or those that fit.
    std::vector<int> shownTiles(const Fit& fit) const;
    // The line under the tiles when some are not shown, for `shown` tiles shown; empty when all are.
    QString moreText(int shown) const;
    // A place's rectangle on a board of `size` laid out by `fit`: with every tile, the tile's own.
    QRectF tileRect(const QSize& size, const Fit& fit, int place) const;
    // Where a tile's text goes within its place: the tick's room on the left and a margin kept.
    QRectF textRect(const QRectF& tile, const QFont& font) const;
    // The type's size in points on this board's screen.
    qreal pointsOf(const QFont& font) const;
    // How many answers the board has measured since its answers or type last changed: never more
    // than it can hold at the smallest type, or a sample.
    int measuredCount() const { return m_measured; }

    // How an answer is set in a tile: centred, wrapped at word breaks (within a word only when it
    // is too long for a line).
    static constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The widths of an answer and the line height, as fractions of the type's pixel size.
    struct Measure
    {
        qreal oneLine = 0;  // the answer on one line
        qreal twoLines = 0; // the wider line of the answer split at its best place on two
    };
    Measure measure(const QFontMetricsF& metrics, const QString& answer) const;
    // Measures every answer, once.
    void measureAll() const;
    // Measures the sample that sets the grid of a board that cannot show every tile, once.
    void measureSample() const;
    // How many tiles the board could hold at most at `pixels`: the narrowest and shortest tile.
    qint64 capacity(const QSize& size, int pixels) const;
    // The grid with every tile, when every answer fits at SmallestPixels or more.
    bool fitEveryTile(const QSize& size, Fit& fit) const;
    // The grid of a board that shows the tiles that fit at SmallestPixels.
    Fit fitSome(const QSize& size) const;
    // Whether every answer fits its tile at this type.
    bool fitsAt(const QSize& size, const Fit& fit) const;
    // The largest pixel size the estimate allows for `columns`, from the measures.
    qreal estimate(const QSize& size, int columns) const;
    // The answer as it shows in `room` in `font`: whole, or cut short on its last line.
    static QString shownText(const QFont& font, const QRectF& room, const QString& answer);

    qreal gap() const;
    qreal margin() const;

    bool m_forTheRoom = false;
    int m_largestPixels = LargestPixels;
    QStringList m_answers;
    std::vector<int> m_calls;
    std::vector<bool> m_called;
    mutable std::vector<Measure> m_measures;
    mutable std::vector<Measure> m_sample;
    mutable qreal m_lineHeight = 0;
    mutable int m_measured = 0;
    mutable QHash<quint64, Fit> m_fits;
};
