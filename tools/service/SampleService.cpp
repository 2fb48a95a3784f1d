/*
 * Runs a loopback HTTP server that answers from a folder, logs each request and can spoil chosen
 * replies. Each accepted socket gets a ServiceConnection, which is handed respond as its callback.
 * The connections are found again as children of the service, so no separate list of them is kept.
 */
#include "service/SampleService.h"

#include "service/ServiceConnection.h"

#include <QUrl>

namespace quillo {

namespace {

// Looks for the pieces between the stars in order, each after the end of the one before. Thus
// "ab*ba" matches "abba" but not "aba". Write patterns unencoded, as the target is decoded first.
bool matches(const ServiceRequest& request, const QString& pattern)
{
    const QString target = QUrl::fromPercentEncoding(request.target);
    const QStringList pieces = pattern.split(u'*');
    qsizetype position = 0;
    for (const QString& piece : pieces) {
        position = target.indexOf(piece, position);
        if (position < 0)
            return false;
        position += piece.size();
    }
    return true;
}

} // namespace

SampleService::SampleService(const QString& folder, QObject* parent)
    : QObject(parent)
    , _folder(folder)
    , _server(this)
{
    connect(&_server, &QTcpServer::newConnection, this, &SampleService::acceptClients);
}

bool SampleService::start(quint16 port)
{
    // Whatever was running is closed even if listening then fails; in that case _port keeps its
    // earlier value.
    stop();
    if (!_server.listen(QHostAddress::LocalHost, port ? port : _port))
        return false;
    _port = _server.serverPort();
    return true;
}

void SampleService::stop()
{
    _server.close();
    const auto connections = findChildren<ServiceConnection*>();
    qDeleteAll(connections);
}

QString SampleService::rootUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(_port);
}

QList<ServiceRequest> SampleService::requests(const QString& pattern) const
{
    QList<ServiceRequest> matching = _requests;
    matching.removeIf([&](const ServiceRequest& request) { return !matches(request, pattern); });
    return matching;
}

void SampleService::fail(const QString& pattern, const ServiceFault& fault, int times)
{
    _faults.append({pattern, fault, times});
}

int SampleService::heldBackCount() const
{
    return int(std::ranges::count_if(findChildren<ServiceConnection*>(), &ServiceConnection::isHeldBack));
}

void SampleService::resume()
{
    std::ranges::for_each(findChildren<ServiceConnection*>(), &ServiceConnection::resume);
}

void SampleService::acceptClients()
{
    // One signal may stand for several waiting clients, so the queue is emptied.
    while (QTcpSocket* socket = _server.nextPendingConnection())
        new ServiceConnection(socket, std::bind_front(&SampleService::respond, this), this);
}

ServiceReply SampleService::respond(const ServiceRequest& request)
{
    _requests.append(request);
    ServiceReply reply = _folder.answer(request);
    for (PlannedFault& planned : _faults) {
        // Used-up faults stay in the list at zero and are passed over. With two faults on one
        // pattern, the first for 2 times, the third matching request gets the second fault.
        if (planned.times > 0 && matches(request, planned.pattern)) {
            --planned.times;
            planned.fault.applyTo(reply);
            break;
        }
    }
    return reply;
}

} // namespace quillo
