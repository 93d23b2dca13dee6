#pragma once

#include "core/game/DeckCode.h"
#include "core/game/DeckRandom.h"
#include "core/game/FairBatch.h"

#include <QtGlobal>

// A numbered deck: its code and how its cards are dealt. Card k (from 1) is the k-th card of a fair
// batch whose cards draw from DeckRandom(seed, k), so the code, the number and the list settle it,
// re-deals included.
class Deck
{
public:
    // The largest card number that can be dealt again to be checked: as far as a fair batch keeps
    // its cards' lines. Dealing that far again takes a few seconds where the list has just enough
    // lines for the deck (40 to 60 entries), so Check Card shows its progress.
    static constexpr qint64 MaxCheckedCard = 100000;

    // A new deck for a list (its answers in order) and centre option, with a seed of the system's:
    // a twelve-character code.
    static DeckCode newCode(const QuestionList& list, bool centreOption);

    // Deals the deck's cards in order, as a batch does.
    Deck(const DeckCode& code, qint64 entryCount, bool centreOption);
    FairBatch::Rows next();
    const FairBatch& batch() const { return m_batch; }

    // The rows of card `card` (1 ..  MaxCheckedCard) of the deck, dealt again.
    static FairBatch::Rows cardRows(const DeckCode& code, qint64 entryCount, bool centreOption, qint64 card);

private:
    DeckCode m_code;
    FairBatch m_batch;
};
