#include "core/card/Dealing.h"

#include <algorithm>

namespace {

// Where every source on this thread takes its seed: an engine seeded once from the system's
// entropy. Opening the system's source costs more than a whole deal, and a batch makes a source
// per card.
std::mt19937_64& seeder()
{
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    return engine;
}

} // namespace

SystemRandomSource::SystemRandomSource()
    : m_engine(seeder()())
{}

qint64 SystemRandomSource::next(qint64 low, qint64 high)
{
    return std::uniform_int_distribution<qint64>(low, high)(m_engine);
}

namespace Dealing {

int checkPasses(int cell)
{
    if (cell <= 1)
        return 0;
    if (cell <= 6)
        return 51;
    if (cell <= 20)
        return 101;
    if (cell <= 24)
        return 151;
    return 201;
}

std::array<qint64, CellCount> chooseRows(qint64 entryCount, RandomSource& source)
{
    Q_ASSERT(entryCount >= 1);
    std::array<qint64, CellCount> rows{};
    const qint64 last = entryCount - 1;
    rows[0] = source.next(0, last);
    for (int cell = 2; cell <= CellCount; ++cell) {
        const auto taken = rows.cbegin();
        const auto takenEnd = rows.cbegin() + (cell - 1);
        qint64 n = source.next(0, last);
        const int passes = checkPasses(cell);
        for (int pass = 0; pass < passes; ++pass) {
            // Once a candidate is free, every later pass finds it free too.
            if (std::find(taken, takenEnd, n) == takenEnd)
                break;
            n = source.next(0, last);
        }
        rows[size_t(cell - 1)] = n;
    }
    return rows;
}

} // namespace Dealing
