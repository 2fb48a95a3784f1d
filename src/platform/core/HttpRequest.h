#pragma once

#include "core/Clock.h"
#include "core/IOErrorEvent.h"

#include <QTemporaryFile>
#include <QUrl>

#include <memory>

class QNetworkReply;

namespace quillo {

/// A handle for one HTTP GET at a time. Each transfer ends, after the call that started it has returned, in
/// COMPLETE or in an IOErrorEvent, unless it is closed first. Redirects are followed and certificates
/// checked; only a 2xx answer with its whole body completes. Deleting the handle closes it.
class HttpRequest : public QObject {
public:
    static constexpr EventType COMPLETE = "complete";

    explicit HttpRequest(QObject* parent = nullptr);
    ~HttpRequest() override;

    /// Fetches a small reply into memory, for body().
    void get(const QUrl& url);
    /// Streams the reply into a temporary file and moves that onto `targetPath`. A transfer that does not
    /// complete leaves the target as it was.
    void download(const QUrl& url, const QString& targetPath);
    /// Stands in for a transfer that must not be made: it fails as refused, without a request.
    void refuse();
    /// Aborts the transfer in progress, if any: no event follows and nothing is saved.
    void close();

    const QByteArray& body() const { return _body; }

    /// How many transfers are running in the whole process.
    static int runningCount();

private:
    void start(const QUrl& url);
    bool receive();
    void finish();
    void fail(IOErrorEvent::Cause cause);
    void noteProgress();
    void watchForStall();
    bool store(const QByteArray& bytes);

    QPointer<QNetworkReply> _reply;
    QByteArray _body;
    QString _targetPath;
    std::unique_ptr<QTemporaryFile> _file;
    quint64 _closings = 0;
    bool _sent = false;
    Duration _lastProgress{};
    TimerId _stallTimer = 0;
};

} // namespace quillo
