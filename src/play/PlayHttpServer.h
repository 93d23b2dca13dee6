#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerResponder>

#include <functional>

// Qt's HTTP server with every parsed request handed to one function, which answers it through the
// responder. The game's server holds one while it runs.
class PlayHttpServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QHttpServerRequest&, QHttpServerResponder&)>;

    explicit PlayHttpServer(Handler handler, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Handler m_handler;
};
