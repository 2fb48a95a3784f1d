#pragma once

#include "service/ServiceReply.h"
#include "service/ServiceRequest.h"

#include <QObject>

#include <functional>
#include <optional>

class QTcpSocket;

namespace quillo {

/// Speaks HTTP/1.1 with one client: one request at a time, each body streamed. Deletes itself with its socket
/// when the client leaves.
class ServiceConnection : public QObject {
    Q_OBJECT

public:
    using Responder = std::function<ServiceReply(const ServiceRequest&)>;

    ServiceConnection(QTcpSocket* socket, Responder responder, QObject* parent);

    bool isHeldBack() const;
    /// Sends the rest of a reply that was held back.
    void resume();

private:
    void advance();
    bool takeRequest();
    /// Returns whether the whole reply has been handed to the socket.
    bool sendReply();
    QByteArray replyHead() const;

    QTcpSocket* _socket;
    Responder _responder;
    QByteArray _input;
    std::optional<ServiceReply> _reply;
    bool _headSent = false;
    bool _headOnly = false;
    bool _keepAlive = true;
};

} // namespace quillo
