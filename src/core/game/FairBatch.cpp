#include "core/game/FairBatch.h"

#include "core/card/CardGrid.h"
#include "core/game/CardLines.h"
#include "core/game/Mix64.h"

FairBatch::FairBatch(qint64 entryCount, bool centreOption)
    : m_entryCount(entryCount)
    , m_centreOption(centreOption)
    , m_slots(1024, 0)
{
    Q_ASSERT(entryCount >= 1);
}

FairBatch::LineKeys FairBatch::keysOf(const Rows& rows) const
{
    LineKeys keys{};
    const auto& lines = CardLines::all();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::array<qint64, 5> members{};
        int count = 0;
        for (int cell : lines[i].cells) {
            // The centre is everyone's while the option is on: it tells no card from another.
            if (m_centreOption && cell == CardGrid::CentreCell)
                continue;
            members[size_t(count++)] = rows[size_t(cell - 1)];
        }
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
        keys[i] = key == 0 ? 1 : key;
    }
    return keys;
}

bool FairBatch::sharesLine(const LineKeys& keys) const
{
    const size_t mask = m_slots.size() - 1;
    for (quint64 key : keys) {
        for (size_t slot = size_t(key) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] == key)
                return true;
            if (m_slots[slot] == 0)
                break;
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

FairBatch::Rows FairBatch::next(RandomSource& source)
{
    Rows rows = Dealing::chooseRows(m_entryCount, source);
    LineKeys keys = keysOf(rows);
    bool shared = sharesLine(keys);
    if (shared && !m_spent) {
        for (int redeal = 0; redeal < MaxRedeals && shared; ++redeal) {
            rows = Dealing::chooseRows(m_entryCount, source);
            keys = keysOf(rows);
            shared = sharesLine(keys);
        }
    }
    if (!m_spent) {
        m_failedInRow = shared ? m_failedInRow + 1 : 0;
        m_spent = m_failedInRow >= SpentAfter;
    }
    if (shared)
        ++m_shared;
    if (m_dealt < KeptCards)
        keep(keys);
    ++m_dealt;
    return rows;
}
