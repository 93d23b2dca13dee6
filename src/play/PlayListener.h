#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// One listening socket of the game's server, and the watch it keeps over its connections below
// the HTTP parser: how many there are, how many bytes a request may take and how long it may take
// to arrive, and how long a kept-alive connection may sit idle. Qt's HTTP server reads a request
// whole into memory and waits for it forever, so the limits are kept here, where the bytes arrive.
class PlayListener : public QTcpServer
{
    Q_OBJECT

public:
    // Connections open at once; further ones are closed as they come. Enough for every phone's
    // push stream besides its requests.
    static constexpr int MaxConnections = 600;
    // A request's bytes, its headers and the largest body taken (4 KiB) with room to spare.
    static constexpr qint64 MaxRequestBytes = 16 * 1024;
    // From a connection's first byte of a request (or its opening) to the request complete.
    static constexpr int RequestTimeoutMs = 10000;
    // A kept-alive connection between requests.
    static constexpr int IdleTimeoutMs = 60000;

    explicit PlayListener(QObject* parent = nullptr);

    // The listener a connection came in on, if it is still watched.
    static PlayListener* of(QTcpSocket* socket);

    // A request of the connection has arrived whole: the next one starts afresh. False when the
    // connection was refused for its size or carries a push stream: the request is left unanswered.
    bool requestArrived(QTcpSocket* socket);
    // The connection now carries a push stream: it is never idle and sends rather than receives.
    void makeStream(QTcpSocket* socket);
    int connectionCount() const { return int(m_connections.size()); }

protected:
    void incomingConnection(qintptr handle) override;

private:
    enum class Phase { Receiving, Idle, Stream, Refused };
    struct Connection
    {
        Phase phase = Phase::Receiving;
        QElapsedTimer since;
        qint64 bytes = 0;
    };
    void bytesArrived(QTcpSocket* socket);
    void sweep();

    QHash<QTcpSocket*, Connection> m_connections;
    QTimer m_sweep;
};
