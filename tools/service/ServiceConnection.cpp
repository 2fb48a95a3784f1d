/*
 * Answers HTTP requests over one socket. Incoming data and drained writes both lead to advance(),
 * which takes a request out of _input, asks the responder for a reply and sends it in chunks.
 * _reply is the state kept between signals: while it is set no further request is parsed, so
 * pipelined requests are answered in order. A held back reply stays there until resume().
 */
#include "service/ServiceConnection.h"

#include <QTcpSocket>

namespace quillo {

namespace {

using Delivery = ServiceReply::Delivery;

constexpr qint64 maxRequestSize = 64 * 1024;
constexpr qint64 chunkSize = 512 * 1024;

} // namespace

ServiceConnection::ServiceConnection(QTcpSocket* socket, Responder responder, QObject* parent)
    : QObject(parent)
    , _socket(socket)
    , _responder(std::move(responder))
{
    _socket->setParent(this);
    _socket->setReadBufferSize(maxRequestSize);
    // Otherwise the tail of each reply would wait for the client's delayed acknowledgement.
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(_socket, &QTcpSocket::readyRead, this, &ServiceConnection::advance);
    connect(_socket, &QTcpSocket::bytesWritten, this, &ServiceConnection::advance);
    // Deletion is deferred because the signal can come out of disconnectFromHost() while advance()
    // is still running.
    connect(_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

bool ServiceConnection::isHeldBack() const
{
    return _reply && (_reply->delivery == Delivery::Stalled || _reply->delivery == Delivery::Silent);
}

void ServiceConnection::resume()
{
    if (!isHeldBack())
        return;
    // The body keeps its read position, so a stalled reply goes on from its middle; a silent one
    // still starts with its head.
    _reply->delivery = Delivery::Whole;
    advance();
}

void ServiceConnection::advance()
{
    while (_socket->state() == QAbstractSocket::ConnectedState && (_reply || takeRequest()) && sendReply()) {
        const bool hangUp = !_keepAlive || _reply->delivery != Delivery::Whole;
        _reply.reset();
        if (hangUp)
            _socket->disconnectFromHost();
    }
}

bool ServiceConnection::takeRequest()
{
    _input += _socket->read(maxRequestSize - _input.size());
    const qsizetype end = _input.indexOf("\r\n\r\n");
    // A head that fills all 65536 bytes without a blank line falls through to the 400 below.
    if (end < 0 && _input.size() < maxRequestSize)
        return false;

    const QList<QByteArray> words = _input.left(_input.indexOf("\r\n")).split(' ');
    _headSent = false;
    _headOnly = words.first() == "HEAD";
    if (end < 0 || words.size() != 3 || !words[1].startsWith('/')) {
        _keepAlive = false;
        _reply = ServiceReply::text(400, "Bad request\n");
        return true;
    }

    // Other methods may bring a body, which would be mistaken for the next request.
    _keepAlive = (_headOnly || words[0] == "GET") && words[2] == "HTTP/1.1" &&
                 !_input.left(end).toLower().contains("\r\nconnection: close");
    // Later bytes stay for the next round. In "GET / HTTP/1.1" the blank line is found at 14, so
    // 18 bytes go.
    _input.remove(0, end + 4);
    _reply = _responder(ServiceRequest(words[0], words[1]));
    return true;
}

bool ServiceConnection::sendReply()
{
    if (_reply->delivery == Delivery::Dropped)
        return true;
    if (_reply->delivery == Delivery::Silent)
        return false;
    if (!std::exchange(_headSent, true))
        _socket->write(replyHead());

    QIODevice& body = *_reply->body;
    const qint64 end = _headOnly ? 0 : _reply->delivery == Delivery::Whole ? body.size() : body.size() / 2;
    while (body.pos() < end) {
        // The next bytesWritten continues from here, so a large file is not read into memory at
        // once.
        if (_socket->bytesToWrite() >= chunkSize)
            return false;
        const QByteArray chunk = body.read(std::min(chunkSize, end - body.pos()));
        // A failed read or a shrunken file cannot fill the announced length, so Cut makes
        // advance() hang up.
        if (chunk.isEmpty()) {
            _reply->delivery = Delivery::Cut;
            break;
        }
        _socket->write(chunk);
    }
    return !isHeldBack();
}

QByteArray ServiceConnection::replyHead() const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(_reply->status);
    head += _reply->status == 200 ? " OK" : _reply->status < 400 ? " Moved" : " Error";
    head += "\r\nContent-Type: " + _reply->contentType;
    if (_reply->contentType.startsWith("text/"))
        head += "; charset=utf-8";
    // The full size, even when HEAD, Cut or Stalled sends less; a cut body is recognised by
    // falling short of it.
    head += "\r\nContent-Length: " + QByteArray::number(_reply->body->size());
    if (!_reply->location.isEmpty())
        head += "\r\nLocation: " + _reply->location;
    if (!_keepAlive)
        head += "\r\nConnection: close";
    return head + "\r\n\r\n";
}

} // namespace quillo
