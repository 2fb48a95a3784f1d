#pragma once

#include "service/ServiceFault.h"
#include "service/ServiceFolder.h"

#include <QTcpServer>

#include <limits>

namespace quillo {

/// A content service for development and tests. It answers over HTTP, on loopback only, from a folder (see
/// ServiceFolder for the layout), on the event loop of the thread that made it.
///
///     SampleService service(folder);
///     service.start();
///     service.fail("GetBookItemFile.aspx*fileName=p1.jpg", ServiceFault::cutBody(), 2);
///
/// A pattern matches a request whose decoded path and query contain it; a * stands for any text, and the
/// empty pattern matches every request.
class SampleService : public QObject {
    Q_OBJECT

public:
    static constexpr int always = std::numeric_limits<int>::max();

    explicit SampleService(const QString& folder, QObject* parent = nullptr);

    /// Starts listening. Port 0 is the port of the previous start, or a free one the first time.
    bool start(quint16 port = 0);
    /// Stops listening and closes every connection. The log and the faults stay.
    void stop();
    QString errorString() const { return _server.errorString(); }

    const QString& folder() const { return _folder.path(); }
    quint16 port() const { return _port; }
    /// Such as "http://127.0.0.1:8470".
    QString rootUrl() const;

    /// The matching requests received so far, oldest first.
    QList<ServiceRequest> requests(const QString& pattern = {}) const;
    void clearRequests() { _requests.clear(); }

    /// Spoils the replies to the next matching requests. Of several faults that match, the oldest applies.
    void fail(const QString& pattern, const ServiceFault& fault, int times = always);
    void clearFaults() { _faults.clear(); }

    /// How many stalled or silent replies still have a client waiting for them.
    int heldBackCount() const;
    /// Lets those replies finish.
    void resume();

private:
    struct PlannedFault {
        QString pattern;
        ServiceFault fault;
        int times;
    };

    void acceptClients();
    ServiceReply respond(const ServiceRequest& request);

    ServiceFolder _folder;
    QTcpServer _server;
    quint16 _port = 0;
    QList<ServiceRequest> _requests;
    QList<PlannedFault> _faults;
};

} // namespace quillo
