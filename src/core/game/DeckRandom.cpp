#include "core/game/DeckRandom.h"

DeckRandom::DeckRandom(quint32 seed, qint64 card)
    : m_state(0)
{
    quint64 start = (quint64(seed) << 32) ^ 0x5445535341ULL;
    const quint64 a = mix64(start += 0x9e3779b97f4a7c15ULL);
    quint64 second = a ^ quint64(card);
    m_state = mix64(second += 0x9e3779b97f4a7c15ULL);
}
