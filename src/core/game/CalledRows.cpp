/*
 * Maps each call to a row of the question list. setList builds a sorted (hash, row) index and
 * clears every row's taken flag. push binary-searches the entry's run of equal hashes and takes
 * its first free matching row. pop undoes the latest push, using the run recorded for it.
 */
#include "core/game/CalledRows.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

size_t hashOf(const QuestionEntry& entry)
{
    return qHashMulti(0, entry.question, entry.answer);
}

} // namespace

void CalledRows::setList(const std::vector<QuestionEntry>& entries)
{
    m_entries = &entries;
    m_index.clear();
    m_index.reserve(entries.size());
    for (size_t row = 0; row < entries.size(); ++row)
        m_index.emplace_back(hashOf(entries[row]), int(row));
    // Pairs of equal hash sort by row, so an entry's rows lie in the list's order within its run.
    std::sort(m_index.begin(), m_index.end());
    m_takenInRun.assign(entries.size(), 0);
    m_taken.assign(entries.size(), false);
    m_rows.clear();
    m_runs.clear();
}

void CalledRows::clearCalls()
{
    while (!m_rows.empty())
        pop();
}

int CalledRows::push(const QuestionEntry& entry)
{
    int found = -1;
    size_t run = 0;
    if (m_entries && !m_index.empty()) {
        const size_t hash = hashOf(entry);
        // Rows are never negative, so (hash, 0) sorts before every pair of that hash: start is the
        // run's first place, or the end when no row has the hash.
        const auto start = std::lower_bound(m_index.begin(), m_index.end(), std::make_pair(hash, 0));
        // Clamped so that m_takenInRun can be indexed when start is the end; takes() then fails on
        // the hash and found stays -1.
        run = std::min(size_t(start - m_index.begin()), m_index.size() - 1);
        const auto takes = [&](size_t at) {
            if (at >= m_index.size() || m_index[at].first != hash)
                return false;
            const int row = m_index[at].second;
            // Example: if rows 2 and 5 hold one entry, its run is (h,2),(h,5). The first push
            // takes row 2 and sets the count to 1; the second starts at run + 1 and takes row 5.
            return !m_taken[size_t(row)] && (*m_entries)[size_t(row)] == entry;
        };
        // The row after those of the run already taken; another entry of the same hash, which
        // hardly ever happens, means looking through the run.
        size_t at = run + size_t(m_takenInRun[run]);
        if (!takes(at)) {
            at = run;
            while (at < m_index.size() && m_index[at].first == hash && !takes(at))
                ++at;
        }
        if (takes(at)) {
            found = m_index[at].second;
            m_taken[size_t(found)] = true;
            ++m_takenInRun[run];
        }
    }
    m_rows.push_back(found);
    m_runs.push_back(run);
    return found;
}

void CalledRows::pop()
{
    if (m_rows.empty())
        return;
    // A call that found no row (-1) took nothing, so no count is given back.
    if (const int row = m_rows.back(); row >= 0) {
        m_taken[size_t(row)] = false;
        --m_takenInRun[m_runs.back()];
    }
    m_rows.pop_back();
    m_runs.pop_back();
}
