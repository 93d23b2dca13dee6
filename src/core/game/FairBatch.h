#pragma once

#include "core/card/Dealing.h"

#include <QtGlobal>

#include <array>
#include <vector>

class DeckRandom;
class RandomSource;

// Deals the cards of a batch so that no two of them share a complete line: the same list rows in
// a row, a column or a diagonal of one card and in any line of another. With the centre option on,
// a line through the centre is compared by its four other cells. Each card is dealt as every card
// is (Dealing::chooseRows); a card that shares a line with an earlier one is dealt again from the
// same source, a bounded number of times. Where the list cannot give a fair card (too few entries,
// or too many cards for the list), the card is kept all the same and counted.
class FairBatch
{
public:
    using Rows = std::array<qint64, Dealing::CellCount>;

    // Deals of one card after the first, at most.
    static constexpr int MaxRedeals = 200;
    // After this many cards in a row that found no fair deal, the list is spent: later cards are
    // dealt once and only checked, so that a long batch from a short list costs no more than
    // one deal a card.
    static constexpr int SpentAfter = 20;
    // Cards whose lines are kept for the cards after them. Later cards are still checked against
    // these, and counted, but their own lines are not kept.
    static constexpr qint64 KeptCards = 100000;

    // entryCount >= 1.
    FairBatch(qint64 entryCount, bool centreOption);

    // The rows of the next card, dealt from `source`. Both deal alike; a deck's own source is
    // drawn from without virtual calls.
    Rows next(RandomSource& source);
    Rows next(DeckRandom& source);

    // Cards dealt so far, and how many of them share a line with an earlier card.
    qint64 dealt() const { return m_dealt; }
    qint64 sharedCount() const { return m_shared; }

private:
    using LineKeys = std::array<quint64, 12>;
    template<class Source>
    Rows deal(Source& source);
    // The key of line `line` (0..11 as CardLines::all() orders them) of a card.
    quint64 lineKey(const Rows& rows, int line) const;
    // Whether the card shares a line with an earlier one. Its keys are worked out in order, four at
    // a time, up to the group of the first shared line, which is all a rejected deal needs; `known`
    // tells how many are.
    bool sharesLine(const Rows& rows, LineKeys& keys, int& known) const;
    bool isKept(quint64 key) const;
    void keep(const LineKeys& keys);
    void grow();

    qint64 m_entryCount;
    bool m_centreOption;
    qint64 m_dealt = 0;
    qint64 m_shared = 0;
    int m_failedInRow = 0;
    bool m_spent = false;
    // Each line's cells (0..24) that tell cards apart, and how many there are: five, or four for a
    // line through the centre while the centre option is on.
    std::array<std::array<int, 5>, 12> m_lineCells{};
    std::array<int, 12> m_lineSize{};
    // The lines of earlier cards: an open-addressed set of 64-bit keys, 0 marking a free slot. A
    // standard set of nodes took twice as long to deal a deck's card 100,000 again.
    std::vector<quint64> m_slots;
    size_t m_used = 0;
};
