#include "core/card/Dealing.h"

#include "core/card/QuestionList.h"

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

std::array<qint64, CellCount> chooseRows(qint64 entryCount, RandomSource& source)
{
    return chooseRowsFrom(entryCount, source);
}

} // namespace Dealing

std::array<QString, Dealing::CellCount> Dealing::cardTexts(const QuestionList& list,
                                                           const std::array<qint64, CellCount>& rows,
                                                           const std::optional<QString>& centre)
{
    std::array<QString, CellCount> texts;
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = list.entryAt(rows[k]).answer;
    if (centre)
        texts[CellCount / 2] = *centre;
    return texts;
}
