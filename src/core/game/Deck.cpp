/*
 * Deals a numbered deck card by card through a fair batch, each card from a generator built from
 * the deck's seed and that card's number. One card is found again by dealing every card before it
 * first.
 */
#include "core/game/Deck.h"

#include <random>

DeckCode Deck::newCode(const QuestionList& list, bool centreOption)
{
    std::random_device device;
    // The modulo keeps the system's draw below SeedLimit, so the seed fits the code's 22 bits.
    return DeckCode(quint32(device()) % DeckCode::SeedLimit, DeckCode::listCheckOf(list), centreOption);
}

Deck::Deck(const DeckCode& code, qint64 entryCount, bool centreOption)
    : m_code(code)
    , m_batch(entryCount, centreOption)
{}

FairBatch::Rows Deck::next()
{
    // dealt() + 1 is the number of the card about to be dealt.
    DeckRandom source(m_code.seed(), m_batch.dealt() + 1);
    return m_batch.next(source);
}

FairBatch::Rows Deck::cardRows(const DeckCode& code, qint64 entryCount, bool centreOption, qint64 card)
{
    Q_ASSERT(card >= 1);
    Deck deck(code, entryCount, centreOption);
    FairBatch::Rows rows{};
    // Every earlier card must be dealt too: the lines the batch keeps from them decide whether
    // this card is dealt again.
    for (qint64 k = 1; k <= card; ++k)
        rows = deck.next();
    return rows;
}
