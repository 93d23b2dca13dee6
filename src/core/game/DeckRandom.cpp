/*
 * Starts one card's generator from the deck's seed and the card number through two splitmix steps.
 */
#include "core/game/DeckRandom.h"

DeckRandom::DeckRandom(quint32 seed, qint64 card)
    : m_state(0)
{
    quint64 start = (quint64(seed) << 32) ^ 0x5445535341ULL;
    quint64 second = splitmix(start) ^ quint64(card);
    m_state = splitmix(second);
}
