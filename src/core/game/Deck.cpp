#include "core/game/Deck.h"

#include "core/game/Mix64.h"

#include <limits>
#include <random>

namespace {

// splitmix64: one add and a mix per draw, and fully specified, unlike the standard library's
// distributions.
quint64 splitmix(quint64& state)
{
    return mix64(state += 0x9e3779b97f4a7c15ULL);
}

} // namespace

DeckRandom::DeckRandom(quint32 seed, qint64 card)
    : m_state(0)
{
    quint64 start = (quint64(seed) << 32) ^ 0x5445535341ULL;
    const quint64 a = splitmix(start);
    quint64 second = a ^ quint64(card);
    m_state = splitmix(second);
}

quint64 DeckRandom::nextBits()
{
    return splitmix(m_state);
}

qint64 DeckRandom::next(qint64 low, qint64 high)
{
    const quint64 span = quint64(high) - quint64(low) + 1;
    if (span == 0) // the whole 64-bit range
        return qint64(nextBits());
    // Draws above the last whole multiple of the span are thrown back, so every value is as likely.
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % span;
    quint64 bits = nextBits();
    while (bits >= limit)
        bits = nextBits();
    return qint64(quint64(low) + bits % span);
}

DeckCode Deck::newCode(const QuestionList& list, bool centreOption)
{
    std::random_device device;
    return DeckCode(quint32(device()) % DeckCode::SeedLimit, DeckCode::listCheckOf(list, centreOption));
}

Deck::Deck(const DeckCode& code, qint64 entryCount, bool centreOption)
    : m_code(code)
    , m_batch(entryCount, centreOption)
{}

FairBatch::Rows Deck::next()
{
    DeckRandom source(m_code.seed(), m_batch.dealt() + 1);
    return m_batch.next(source);
}

FairBatch::Rows Deck::cardRows(const DeckCode& code, qint64 entryCount, bool centreOption, qint64 card)
{
    Q_ASSERT(card >= 1);
    Deck deck(code, entryCount, centreOption);
    FairBatch::Rows rows{};
    for (qint64 k = 1; k <= card; ++k)
        rows = deck.next();
    return rows;
}
