/*
 * Gives the services their asynchronous steps: transfers, date questions and file reads, which go
 * on in callbacks that the caller hands in. A transfer gets a receiver of its own, while date
 * questions share one request and so replace each other.
 */
#include "services/ContentService.h"

#include "core/Files.h"
#include "events/DownloadFileEvent.h"
#include "events/NetEvent.h"
#include "records/FieldReader.h"
#include "services/BookCaseFolder.h"
#include "services/FileUtil.h"
#include "services/UrlMonitor.h"

#include <QStringDecoder>

namespace quillo {

bool ContentService::isNetworkAvailable()
{
    return UrlMonitor::getInstance().available();
}

void ContentService::reportNoNetwork()
{
    dispatchEvent(this, NetEvent(NetEvent::NET_CONNECT_FAIL));
}

void ContentService::fetch(const FileRequest& request, Step onComplete, Step onFailure)
{
    // With a receiver for each transfer, an outcome reaches neither another step nor the service's listeners.
    auto* receiver = new QObject(this);
    const auto goOn = [&](EventType outcome, Step step) {
        addEventListener(receiver, outcome, this, [receiver, step = std::move(step)] {
            // The step comes last, as it may end the run, and a listener may then delete the
            // service and the receiver with it.
            receiver->deleteLater();
            step();
        });
    };
    goOn(DownloadFileEvent::DOWNLOAD_COMPLETE, std::move(onComplete));
    goOn(IOErrorEvent::IO_ERROR, std::move(onFailure));
    // Both listeners must be in place by now, since the outcome may come before this returns.
    FileUtil::downLoadFile(receiver, request.call, request.kind, request.place);
}

void ContentService::askDate(const QUrl& address, std::function<void(std::optional<double>)> next)
{
    // Otherwise the continuation of an earlier question would run again with the new answer.
    removeEventListeners(&_dateRequest, this);
    addEventListener(&_dateRequest, HttpRequest::COMPLETE, this, [this, next] {
        // The decoder drops a byte-order mark.
        next(toReal(QStringDecoder(QStringDecoder::Utf8).decode(_dateRequest.body())));
    });
    addEventListener(&_dateRequest, IOErrorEvent::IO_ERROR, this, [next] { next(std::nullopt); });
    _dateRequest.get(address);
}

void ContentService::read(const QString& place, std::function<void(std::optional<QByteArray>)> next)
{
    // A refused place becomes an empty path and ends like an unreadable file.
    readFile(bookCaseFolder::pathOf(place).value_or(QString()), this, std::move(next));
}

} // namespace quillo
