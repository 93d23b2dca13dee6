#pragma once

#include "core/card/QuestionEntry.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// Which rows of the question list a game's calls are, as the caller's board marks them: a call
// takes the first row of its entry (question and answer) that no earlier call took, so an entry
// twice in the list is two rows, called in the list's order. The list is indexed once, by a hash
// of each entry sorted with its row (no text copied); each call is then found by a binary search
// and its texts compared, whatever the list's size or however often an entry repeats.
class CalledRows
{
public:
    // Indexes the list's entries, and forgets the calls. The entries must outlive their use here:
    // a changed list is set again before the next call.
    void setList(const std::vector<QuestionEntry>& entries);
    // Forgets the calls; the list stays indexed.
    void clearCalls();

    // One more call, of `entry`: the row it takes, or -1 when no row of the list is left for it.
    int push(const QuestionEntry& entry);
    // Forgets the latest call: its row is free again.
    void pop();

    // How many calls there are, and the row of each in the order called (-1: none).
    qint64 count() const { return qint64(m_rows.size()); }
    const std::vector<int>& rows() const { return m_rows; }

private:
    const std::vector<QuestionEntry>* m_entries = nullptr;
    // Each entry's hash with its row, sorted: the rows of one entry lie together, in the list's order.
    std::vector<std::pair<size_t, int>> m_index;
    // How many rows of the run of one hash that starts at a place of the index are taken: of one
    // entry, always the first ones, as calls take the first free row and give back the latest.
    std::vector<int> m_takenInRun;
    std::vector<bool> m_taken;
    std::vector<int> m_rows;
    // The start of the run each call took its row from.
    std::vector<size_t> m_runs;
};
