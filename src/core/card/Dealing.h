#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>

// Source of the draws of a deal: an integer in the inclusive range [low, high].
class QuestionList;

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual qint64 next(qint64 low, qint64 high) = 0;
};

// The program's own source: a Mersenne Twister, made afresh for each deal, whose seed is drawn from
// an engine that read the system's entropy once per thread, so that deals made back to back
// within a moment still differ.
class SystemRandomSource final : public RandomSource
{
public:
    SystemRandomSource();
    qint64 next(qint64 low, qint64 high) override;

private:
    std::mt19937_64 m_engine;
};

namespace Dealing {

constexpr int CellCount = 25;

// How many times cell k (1..25) checks its candidate row against the cells before it.
constexpr int checkPasses(int cell)
{
    return cell <= 1 ? 0 : cell <= 6 ? 51 : cell <= 20 ? 101 : cell <= 24 ? 151 : 201;
}

// The list rows chosen for cells 1..25 (index 0 is cell 1). Needs entryCount >= 1. Each cell
// takes the first row among its first draw and its first P - 1 redraws that no earlier cell
// holds; when all of those were taken, the last redraw is placed unchecked.
std::array<qint64, CellCount> chooseRows(qint64 entryCount, RandomSource& source);

// What a card dealt from these list rows shows, cell 1 first: each row's answer, and `centre` in
// the centre cell when the card's centre is fixed.
std::array<QString, CellCount> cardTexts(const QuestionList& list, const std::array<qint64, CellCount>& rows,
                                         const std::optional<QString>& centre);

// The same deal from a source whose type is known here, so that its draws need no virtual call.
template<class Source>
std::array<qint64, CellCount> chooseRowsFrom(qint64 entryCount, Source& source)
{
    Q_ASSERT(entryCount >= 1);
    std::array<qint64, CellCount> rows{};
    const qint64 last = entryCount - 1;
    // A short list marks its taken rows in a bit set, a long one looks through the cells before:
    // the same answer either way.
    constexpr qint64 MarkedRows = 4096;
    std::array<quint64, MarkedRows / 64> marked;
    const bool marks = entryCount <= MarkedRows;
    if (marks)
        std::fill_n(marked.begin(), (entryCount + 63) / 64, 0);
    const auto isTaken = [&](qint64 n, int cell) {
        if (marks)
            return (marked[size_t(n >> 6)] >> (n & 63) & 1) != 0;
        return std::find(rows.cbegin(), rows.cbegin() + (cell - 1), n) != rows.cbegin() + (cell - 1);
    };
    const auto place = [&](qint64 n, int cell) {
        rows[size_t(cell - 1)] = n;
        if (marks)
            marked[size_t(n >> 6)] |= quint64(1) << (n & 63);
    };
    place(source.next(0, last), 1);
    for (int cell = 2; cell <= CellCount; ++cell) {
        qint64 n = source.next(0, last);
        const int passes = checkPasses(cell);
        for (int pass = 0; pass < passes; ++pass) {
            // Once a candidate is free, every later pass finds it free too.
            if (!isTaken(n, cell))
                break;
            n = source.next(0, last);
        }
        place(n, cell);
    }
    return rows;
}

} // namespace Dealing
