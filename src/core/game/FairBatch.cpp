#include "core/game/FairBatch.h"

#include "core/card/CardGrid.h"
#include "core/game/CardLines.h"
#include "core/game/DeckRandom.h"
#include "core/game/Mix64.h"

FairBatch::FairBatch(qint64 entryCount, bool centreOption)
    : m_entryCount(entryCount)
    , m_centreOption(centreOption)
    , m_slots(1024, 0)
{
    Q_ASSERT(entryCount >= 1);
    const auto& lines = CardLines::all();
    for (size_t i = 0; i < lines.size(); ++i) {
        for (int cell : lines[i].cells) {
            // The centre is everyone's while the option is on: it tells no card from another.
            if (m_centreOption && cell == CardGrid::CentreCell)
                continue;
            m_lineCells[i][size_t(m_lineSize[i]++)] = cell - 1;
        }
    }
}

quint64 FairBatch::lineKey(const Rows& rows, int line) const
{
    std::array<qint64, 5> members{};
    const int count = m_lineSize[size_t(line)];
    for (int m = 0; m < count; ++m)
        members[size_t(m)] = rows[size_t(m_lineCells[size_t(line)][size_t(m)])];
    // At most five: an insertion sort.
    for (int m = 1; m < count; ++m) {
        const qint64 value = members[size_t(m)];
        int at = m;
        for (; at > 0 && members[size_t(at - 1)] > value; --at)
            members[size_t(at)] = members[size_t(at - 1)];
        members[size_t(at)] = value;
    }
    // The same rows make the same key whatever line and card they lie in.
    quint64 key = mix64(quint64(count));
    for (int m = 0; m < count; ++m)
        key = mix64(key ^ quint64(members[size_t(m)]));
    return key == 0 ? 1 : key;
}

bool FairBatch::isKept(quint64 key) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = size_t(key) & mask;; slot = (slot + 1) & mask) {
        if (m_slots[slot] == key)
            return true;
        if (m_slots[slot] == 0)
            return false;
    }
}

bool FairBatch::sharesLine(const Rows& rows, LineKeys& keys, int& known) const
{
    // Four keys at a time, then their look-ups: those go to memory far larger than the caches, and
    // four independent ones overlap, where one key after the other would wait on each.
    constexpr int Group = 4;
    for (known = 0; known < int(keys.size());) {
        const int first = known;
        for (; known < first + Group; ++known)
            keys[size_t(known)] = lineKey(rows, known);
        for (int i = first; i < known; ++i) {
            if (isKept(keys[size_t(i)]))
                return true;
        }
    }
    return false;
}

void FairBatch::keep(const LineKeys& keys)
{
    for (quint64 key : keys) {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t slot = size_t(key) & mask;
        while (m_slots[slot] != 0 && m_slots[slot] != key)
            slot = (slot + 1) & mask;
        if (m_slots[slot] == 0) {
            m_slots[slot] = key;
            ++m_used;
        }
    }
}

void FairBatch::grow()
{
    std::vector<quint64> old(m_slots.size() * 2, 0);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (quint64 key : old) {
        if (key == 0)
            continue;
        size_t slot = size_t(key) & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = key;
    }
}

template<class Source>
FairBatch::Rows FairBatch::deal(Source& source)
{
    LineKeys keys{};
    int known = 0;
    Rows rows = Dealing::chooseRowsFrom(m_entryCount, source);
    bool shared = sharesLine(rows, keys, known);
    if (shared && !m_spent) {
        for (int redeal = 0; redeal < MaxRedeals && shared; ++redeal) {
            rows = Dealing::chooseRowsFrom(m_entryCount, source);
            shared = sharesLine(rows, keys, known);
        }
    }
    if (!m_spent) {
        m_failedInRow = shared ? m_failedInRow + 1 : 0;
        m_spent = m_failedInRow >= SpentAfter;
    }
    if (shared)
        ++m_shared;
    if (m_dealt < KeptCards) {
        // A card kept after all, sharing a line, has the keys after its first shared one still to
        // work out.
        for (; known < int(keys.size()); ++known)
            keys[size_t(known)] = lineKey(rows, known);
        keep(keys);
    }
    ++m_dealt;
    return rows;
}

FairBatch::Rows FairBatch::next(RandomSource& source)
{
    return deal(source);
}

FairBatch::Rows FairBatch::next(DeckRandom& source)
{
    return deal(source);
}
