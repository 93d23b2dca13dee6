#pragma once

#include "core/card/Dealing.h"
#include "core/game/Mix64.h"

#include <QtGlobal>

#include <limits>

// The draws of one card of a numbered deck: a generator of its own, started from the deck's seed
// and the card's number alone, so that card k is dealt the same way on every machine and in every
// later version of the program. Draws are unbiased in any range.
class DeckRandom final : public RandomSource
{
public:
    DeckRandom(quint32 seed, qint64 card);
    qint64 next(qint64 low, qint64 high) override { return draw(low, high); }

    // The same draw as next(), for callers that know the type and so skip the virtual call: a deck
    // dealt again makes millions of them.
    qint64 draw(qint64 low, qint64 high)
    {
        const quint64 span = quint64(high) - quint64(low) + 1;
        if (span == 0) // the whole 64-bit range
            return qint64(nextBits());
        // Draws above the last whole multiple of the span are thrown back, so every value is as
        // likely. A deal asks for one span again and again: its limit is worked out once.
        if (span != m_span) {
            m_span = span;
            m_limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % span;
            m_inverse = std::numeric_limits<quint64>::max() / span;
        }
        quint64 bits = nextBits();
        while (bits >= m_limit)
            bits = nextBits();
        return qint64(quint64(low) + remainder(bits));
    }

private:
    // bits % m_span without a division, which costs more than the rest of a draw. The quotient
    // bits * floor((2^64 - 1) / span) / 2^64 falls short of the true one by at most one, so one
    // subtraction puts the remainder right: the same value as %, always.
    quint64 remainder(quint64 bits) const
    {
#ifdef __SIZEOF_INT128__
        __extension__ using Wide = unsigned __int128;
        const quint64 quotient = quint64((Wide(bits) * m_inverse) >> 64);
        quint64 rest = bits - quotient * m_span;
        if (rest >= m_span)
            rest -= m_span;
        return rest;
#else
        return bits % m_span;
#endif
    }

    // splitmix64: one add and a mix per draw, and fully specified, unlike the standard library's
    // distributions.
    static quint64 splitmix(quint64& state)
    {
        return mix64(state += 0x9e3779b97f4a7c15ULL);
    }
    quint64 nextBits()
    {
        return splitmix(m_state);
    }

    quint64 m_state;
    quint64 m_span = 0;
    quint64 m_limit = 0;
    quint64 m_inverse = 0;
};
