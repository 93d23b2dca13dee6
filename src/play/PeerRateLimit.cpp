/*
 * Keeps a token bucket per peer address and refills it lazily: a bucket's tokens are recomputed
 * from the time elapsed only when it is looked at, so no timer runs.
 */
#include "play/PeerRateLimit.h"

#include <algorithm>

PeerRateLimit::PeerRateLimit(double perSecond, double burst)
    : m_perSecond(perSecond)
    , m_burst(burst)
{
    m_clock.start();
}

double PeerRateLimit::tokensOf(const Bucket& bucket, qint64 now) const
{
    // With perSecond 2 and 1500 ms since the last fill, 0.5 tokens become 0.5 + 3 = 3.5, capped at
    // burst.
    return std::min(m_burst, bucket.tokens + double(now - bucket.filledAt) * m_perSecond / 1000.0);
}

bool PeerRateLimit::take(const QHostAddress& peer)
{
    const qint64 now = m_clock.elapsed();
    auto found = m_buckets.find(peer);
    if (found == m_buckets.end())
        found = m_buckets.insert(peer, Bucket{m_burst, now});
    Bucket& bucket = *found;
    bucket.tokens = tokensOf(bucket, now);
    bucket.filledAt = now;
    if (bucket.tokens < 1.0)
        return false;
    bucket.tokens -= 1.0;
    return true;
}

void PeerRateLimit::forgetIdle()
{
    const qint64 now = m_clock.elapsed();
    for (auto it = m_buckets.begin(); it != m_buckets.end();) {
        // A full bucket is the same as a fresh one, so dropping it changes no answer.
        if (tokensOf(*it, now) >= m_burst)
            it = m_buckets.erase(it);
        else
            ++it;
    }
}
