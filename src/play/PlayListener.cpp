#include "play/PlayListener.h"

#include <QTcpSocket>

namespace {

// Sent as is to a request that outgrew its limit, before the connection closes: the parser never
// sees the rest of it.
const char kTooLarge[] = "HTTP/1.1 413 Payload Too Large\r\n"
                         "Content-Length: 0\r\n"
                         "Connection: close\r\n"
                         "Content-Security-Policy: default-src 'self'\r\n"
                         "X-Content-Type-Options: nosniff\r\n"
                         "Cache-Control: no-store\r\n"
                         "Referrer-Policy: no-referrer\r\n\r\n";

} // namespace

PlayListener::PlayListener(QObject* parent)
    : QTcpServer(parent)
{
    // A crowd of phones joining at once queues in the system rather than being turned away.
    setListenBacklogSize(256);
    // Out of file descriptors, Qt stops accepting for good; the connections that go free soon
    // make room again.
    connect(this, &QTcpServer::acceptError, this,
            [this] { QTimer::singleShot(200, this, &QTcpServer::resumeAccepting); });
    m_sweep.setInterval(1000);
    connect(&m_sweep, &QTimer::timeout, this, &PlayListener::sweep);
}

PlayListener* PlayListener::of(QTcpSocket* socket)
{
    auto* listener = qobject_cast<PlayListener*>(socket->parent());
    return listener && listener->m_connections.contains(socket) ? listener : nullptr;
}

void PlayListener::incomingConnection(qintptr handle)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    if (m_connections.size() >= MaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    Connection& connection = m_connections[socket];
    connection.since.start();
    // Connected before the HTTP server's own slot, so the bytes are counted before it reads them.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { bytesArrived(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] {
        m_connections.remove(socket);
        if (m_connections.isEmpty())
            m_sweep.stop();
    });
    m_sweep.start();
    addPendingConnection(socket);
}

void PlayListener::bytesArrived(QTcpSocket* socket)
{
    auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection& connection = *found;
    if (connection.phase == Phase::Idle) {
        connection.phase = Phase::Receiving;
        connection.since.start();
    }
    if (connection.phase == Phase::Refused)
        return;
    // What the parser has not read yet: the bytes that came since it last looked.
    connection.bytes += socket->bytesAvailable();
    // A phone sends nothing more on its push stream; bytes there would only pile up in the parser.
    if (connection.phase == Phase::Stream && connection.bytes > MaxRequestBytes) {
        socket->abort();
        return;
    }
    if (connection.phase == Phase::Receiving && connection.bytes > MaxRequestBytes) {
        connection.phase = Phase::Refused;
        socket->write(kTooLarge, sizeof(kTooLarge) - 1);
        // Stops reading: the parser is left with no more than it had.
        socket->disconnectFromHost();
    }
}

bool PlayListener::requestArrived(QTcpSocket* socket)
{
    auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return true;
    if (found->phase == Phase::Refused || found->phase == Phase::Stream)
        return false;
    found->phase = Phase::Idle;
    found->bytes = 0;
    found->since.start();
    return true;
}

void PlayListener::makeStream(QTcpSocket* socket)
{
    auto found = m_connections.find(socket);
    if (found != m_connections.end())
        found->phase = Phase::Stream;
}

void PlayListener::sweep()
{
    // Closing a socket may delete it and so change the table: the late ones are gathered first.
    QList<QTcpSocket*> late;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        const Connection& connection = it.value();
        if ((connection.phase == Phase::Receiving && connection.since.hasExpired(RequestTimeoutMs)) ||
            (connection.phase == Phase::Idle && connection.since.hasExpired(IdleTimeoutMs)) ||
            (connection.phase == Phase::Refused && connection.since.hasExpired(RequestTimeoutMs)))
            late.append(it.key());
    }
    for (QTcpSocket* socket : late)
        socket->abort();
}
