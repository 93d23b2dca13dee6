/*
 * Keeps every dealt card's 25 rows in one flat vector. A card already dealt is read back from
 * there, while dealNext() deals on from the last card.
 */
#include "core/game/DeckReplay.h"

DeckReplay::DeckReplay(const DeckCode& code, qint64 entryCount, bool centreOption)
    : m_code(code)
    , m_entryCount(entryCount)
    , m_centreOption(centreOption)
    , m_deck(code, entryCount, centreOption)
{
    // Rows are stored as quint32, which holds every row below an entry count of at most 2^32.
    Q_ASSERT(entryCount >= 1 && quint64(entryCount) <= quint64(0xffffffffU) + 1);
}

bool DeckReplay::isFor(const DeckCode& code, qint64 entryCount, bool centreOption) const
{
    return m_code == code && m_entryCount == entryCount && m_centreOption == centreOption;
}

void DeckReplay::dealNext()
{
    const FairBatch::Rows rows = m_deck.next();
    for (qint64 row : rows)
        m_rows.push_back(quint32(row));
}

FairBatch::Rows DeckReplay::rows(qint64 card) const
{
    Q_ASSERT(card >= 1 && card <= dealt());
    FairBatch::Rows rows{};
    // Card k's rows start at (k-1)*25: card 3 begins at index 50.
    const size_t first = size_t(card - 1) * rows.size();
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k] = qint64(m_rows[first + k]);
    return rows;
}
