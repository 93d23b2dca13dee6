#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <random>

// Source of the draws of a deal: an integer in the inclusive range [low, high].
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
int checkPasses(int cell);

// The list rows chosen for cells 1..25 (index 0 is cell 1). Needs entryCount >= 1. Each cell
// takes the first row among its first draw and its first P - 1 redraws that no earlier cell
// holds; when all of those were taken, the last redraw is placed unchecked.
std::array<qint64, CellCount> chooseRows(qint64 entryCount, RandomSource& source);

} // namespace Dealing
