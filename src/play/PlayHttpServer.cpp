/*
 * Wraps Qt's abstract HTTP server so that each parsed request reaches one handler function
 * together with a responder bound to its socket.
 */
#include "play/PlayHttpServer.h"

PlayHttpServer::PlayHttpServer(Handler handler, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_handler(std::move(handler))
{}

bool PlayHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    m_handler(request, responder);
    // Returning true marks every request as handled, so Qt never falls back to missingHandler.
    return true;
}

void PlayHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Never reached: every request is handled, if only with a status.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
