#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>

// How many requests each peer address may make: a bucket per address that holds `burst` requests
// and fills at `perSecond`. A phone loading the page and playing stays far below it; a client that
// floods the server is refused until it slows down.
class PeerRateLimit
{
public:
    PeerRateLimit(double perSecond, double burst);

    // Whether the peer may make a request now; counts it when it may.
    bool take(const QHostAddress& peer);
    // Forgets peers whose bucket has filled up again: they are as if never seen.
    void forgetIdle();

private:
    struct Bucket
    {
        double tokens = 0;
        qint64 filledAt = 0; // ms on m_clock
    };
    double tokensOf(const Bucket& bucket, qint64 now) const;

    double m_perSecond;
    double m_burst;
    QElapsedTimer m_clock;
    QHash<QHostAddress, Bucket> m_buckets;
};
