#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <vector>

// The board of a game night, to be read from the back of a hall: every answer of the game as a
// tile, the called ones filled and ticked (the tick says it without colour), the latest of them
// outlined. One widget draws every tile. The tiles take the largest type at which every answer
// fits its tile, on one line or wrapped on two; the grid's columns are those that give the largest
// type. The fit is worked out once for each size the board takes.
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
    };

    explicit CalledBoard(QWidget* parent = nullptr);

    // The tiles' texts, in order. Answers that change take the marks with them.
    void setAnswers(const QStringList& answers);
    // Which tiles show as called (one flag a tile), and the tile called last among them (-1: none).
    void setCalled(std::vector<bool> called, int latest);

    int tileCount() const { return int(m_answers.size()); }
    QString answerAt(int tile) const { return m_answers.at(tile); }
    bool isCalled(int tile) const { return m_called.at(size_t(tile)); }
    // The tile outlined as the latest call, -1 when none is.
    int latest() const { return m_latest; }

    // The grid and type for the board at `size`: the columns that give the largest type at which
    // every answer fits inside its tile.
    Fit fitFor(const QSize& size) const;
    // A tile's place on a board of `size` laid out by `fit`.
    QRectF tileRect(const QSize& size, const Fit& fit, int tile) const;
    // Where a tile's text goes within its place: the tick's room on the left and a margin kept.
    QRectF textRect(const QRectF& tile, const QFont& font) const;
    // The type's size in points on this board's screen.
    qreal pointsOf(const QFont& font) const;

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
    void measure() const;
    // Whether every answer fits its tile at this type.
    bool fitsAt(const QSize& size, const Fit& fit) const;
    // The largest pixel size the estimate allows for `columns`, from the measures.
    qreal estimate(const QSize& size, int columns) const;

    QStringList m_answers;
    std::vector<bool> m_called;
    int m_latest = -1;
    mutable std::vector<Measure> m_measures;
    mutable qreal m_lineHeight = 0;
    mutable QHash<quint64, Fit> m_fits;
};
