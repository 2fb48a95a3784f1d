#include "core/HttpRequest.h"

#include "core/Events.h"
#include "core/Files.h"
#include "core/ProcessWide.h"
#include "core/Storage.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <array>

namespace quillo {

namespace {

using Cause = IOErrorEvent::Cause;

constexpr Duration stallLimit = 30s;
// Qt allocates a block of this size for every read. The allocator would give a larger one back to the system
// each time, and fresh pages cost many times more than the transfer itself.
constexpr qint64 readBufferSize = 64 << 10;
constexpr qsizetype largestBody = 32 << 20;

int runningTransfers = 0;
Duration lastProgressOfAny{};

QNetworkAccessManager& network()
{
    return processWide<QNetworkAccessManager>([] { return new QNetworkAccessManager; });
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

} // namespace

HttpRequest::HttpRequest(QObject* parent)
    : QObject(parent)
{
}

HttpRequest::~HttpRequest()
{
    close();
}

void HttpRequest::get(const QUrl& url)
{
    start(url);
}

void HttpRequest::download(const QUrl& url, const QString& targetPath)
{
    start(url);
    _targetPath = targetPath;
}

void HttpRequest::refuse()
{
    close();
    const auto report = [this, closings = _closings] {
        if (closings == _closings)
            fail(Cause::Refused);
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void HttpRequest::close()
{
    ++_closings;
    _file.reset();
    _targetPath.clear();
    if (!_reply)
        return;

    clearTimer(_stallTimer);
    --runningTransfers;
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

int HttpRequest::runningCount()
{
    return runningTransfers;
}

void HttpRequest::start(const QUrl& url)
{
    close();
    _body.clear();
    _sent = false;
    _lastProgress = Clock::instance().now();
    ++runningTransfers;

    // Any other scheme would have Qt read local files; without a scheme it reports an error instead.
    const bool isWeb = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    _reply = network().get(QNetworkRequest(isWeb ? url : QUrl()));
    _reply->setReadBufferSize(readBufferSize);
    connect(_reply, &QNetworkReply::requestSent, this, [this] {
        _sent = true;
        _lastProgress = Clock::instance().now();
    });
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpRequest::noteProgress);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpRequest::receive);
    connect(_reply, &QNetworkReply::finished, this, &HttpRequest::finish);
    watchForStall();
}

// False when the transfer has failed, after which this object may be gone.
bool HttpRequest::receive()
{
    noteProgress();
    static std::array<char, readBufferSize> buffer;
    qint64 size = 0;
    do {
        size = _reply->isOpen() ? std::max<qint64>(_reply->read(buffer.data(), buffer.size()), 0) : 0;
        if (isSuccess(statusOf(*_reply)) && !store(QByteArray::fromRawData(buffer.data(), size))) {
            fail(_targetPath.isEmpty() ? Cause::Refused : Cause::Storage);
            return false;
        }
    } while (size > 0);
    return true;
}

bool HttpRequest::store(const QByteArray& bytes)
{
    if (_targetPath.isEmpty()) {
        _body.append(QByteArrayView(bytes));
        return _body.size() <= largestBody;
    }

    // Opened with the first bytes, so that hundreds of waiting transfers hold no files.
    if (!_file) {
        const QString folder = Storage::instance().temporaryDirectory();
        _file = std::make_unique<QTemporaryFile>(folder + "/XXXXXX");
        if (!QDir().mkpath(folder) || !_file->open())
            return false;
    }
    return _file->write(bytes) == bytes.size();
}

void HttpRequest::finish()
{
    if (!receive())
        return;

    const int status = statusOf(*_reply);
    if (status != 0 && !isSuccess(status))
        return fail(Cause::Refused);
    if (status == 0 || _reply->error() != QNetworkReply::NoError)
        return fail(Cause::NoAnswer);

    if (_file) {
        const QString draft = _file->fileName();
        const bool written = _file->flush();
        _file->setAutoRemove(false);
        _file.reset();
        if (!written || !moveIntoPlace(draft, _targetPath)) {
            QFile::remove(draft);
            return fail(Cause::Storage);
        }
    }
    close();
    dispatchEvent(this, Event(COMPLETE));
}

void HttpRequest::fail(Cause cause)
{
    close();
    _body.clear();
    dispatchEvent(this, IOErrorEvent(cause));
}

void HttpRequest::noteProgress()
{
    _lastProgress = lastProgressOfAny = Clock::instance().now();
}

void HttpRequest::watchForStall()
{
    // Qt runs a few transfers a host at once. One that waits its turn has not stalled while others move.
    const Duration last = _sent ? _lastProgress : std::max(_lastProgress, lastProgressOfAny);
    const Duration left = last + stallLimit - Clock::instance().now();
    if (left <= 0ms)
        return fail(Cause::NoAnswer);
    _stallTimer = setTimeout(this, left, [this] { watchForStall(); });
}

} // namespace quillo
