#pragma once

#include "core/game/Deck.h"

#include <QtGlobal>

#include <vector>

// One numbered deck dealt again as far as it has been asked for, with the rows of every card dealt
// so far kept. Check Card checks card after card of the same deck: a later card is dealt on from
// where the last check stopped, and an earlier one is already here. Card k's rows hang on the
// code's seed, the entry count and the centre option alone; the list's texts are looked up afresh.
class DeckReplay
{
public:
    DeckReplay(const DeckCode& code, qint64 entryCount, bool centreOption);

    // Whether this is the deck those settle.
    bool isFor(const DeckCode& code, qint64 entryCount, bool centreOption) const;

    // Cards dealt so far, from card 1 on.
    qint64 dealt() const { return m_deck.batch().dealt(); }
    // Deals the next card.
    void dealNext();
    // The rows of card `card`, 1 .. dealt().
    FairBatch::Rows rows(qint64 card) const;

private:
    DeckCode m_code;
    qint64 m_entryCount;
    bool m_centreOption;
    Deck m_deck;
    // 25 rows a card, card after card: 10 MB at the last card that can be checked. A row is below
    // the entry count, and no list held in memory reaches 2^32 entries.
    std::vector<quint32> m_rows;
};
