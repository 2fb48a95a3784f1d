/*
 * Downloads the files that a book's update list names, one at a time, and then marks the book as
 * downloaded. send makes sure of the list, parse turns it into entries, and downloadItem walks
 * them until one needs a transfer. The outcome comes back through _itemReceiver, where
 * onItemComplete or onItemError moves the walk on. _nowLoadIndex, _tryCount and _stopLoad carry
 * the state between these callbacks.
 */
#include "services/DownloadItemsService.h"

#include "services/BookCaseFolder.h"
#include "services/FileUtil.h"
#include "settings/Settings.h"

namespace quillo {

namespace {

constexpr int attemptsPerFile = 3;

} // namespace

// The panel must also be a QObject; otherwise the cast to a reference throws std::bad_cast.
DownloadItemsService::DownloadItemsService(IDownloadPanel& panel, QObject* parent)
    : ContentService(parent)
    , _msgPanel(panel)
    , _cancelSource(&dynamic_cast<QObject&>(panel))
{
    _msgPanel.setShowButtonCancelDownload(true);
    addEventListener(_cancelSource, DownloadFileEvent::DOWNLOAD_CANCEL, this,
                     &DownloadItemsService::onDownloadCancelHandler);
    addEventListener(&_itemReceiver, DownloadFileEvent::DOWNLOAD_COMPLETE, this,
                     &DownloadItemsService::onItemComplete);
    addEventListener(&_itemReceiver, IOErrorEvent::IO_ERROR, this, &DownloadItemsService::onItemError);
}

void DownloadItemsService::send(std::shared_ptr<VoBook> book)
{
    _stopLoad = false;
    if (book)
        _voBook = std::move(book);
    if (!_voBook)
        return;

    // Tested apart from holds, which is also false for a refused place and would lead to a
    // pointless transfer.
    if (!bookCaseFolder::pathOf(list().place))
        return report(BookServiceEvent::IO_ERROR);
    if (!bookCaseFolder::holds(list().place))
        return downloadBookUpdatelistXml();
    read(list().place, [this](const std::optional<QByteArray>& bytes) {
        if (bytes)
            parse(*bytes);
        else
            report(BookServiceEvent::IO_ERROR);
    });
}

void DownloadItemsService::downloadBookUpdatelistXml()
{
    if (!isNetworkAvailable())
        return reportNoNetwork();
    Settings::getInstance().setDownloaded(_voBook->bookDirectory(), false);
    // Cancelling closes _loader, but this transfer is not given that loader, so its steps look at
    // the flag themselves.
    const auto onComplete = [this] {
        if (!_stopLoad)
            send();
    };
    fetch(list(), onComplete, [this] {
        if (!_stopLoad)
            reportNoNetwork();
    });
}

void DownloadItemsService::parse(const QByteArray& bytes)
{
    // A text without any markup is a list without entries.
    const auto root = bytes.contains('<') ? XmlElement::parse(bytes) : XmlElement();
    if (!root) {
        // Kept, a login page that came in its place would fail every later run too.
        bookCaseFolder::removeFile(list().place);
        return report(BookServiceEvent::XML_NOT_EXIST);
    }

    _items = VoUpdateItem::listOf(*root);
    _intCountTotal = quint32(_items.size());
    _nowLoadIndex = _intCountLoaded = _intCountFail = _tryCount = 0;
    if (_stopLoad)
        return;
    // downloadItem would ask for entry 0, which an empty list lacks.
    if (_items.empty())
        return complete();
    downloadItem();
}

// Goes on to the first entry that needs a transfer. It loops, as the list may be of any length.
void DownloadItemsService::downloadItem()
{
    do {
        // A retry arrives with its count already raised; 0 means a new entry.
        if (_tryCount == 0)
            _tryCount = 1;
        const FileRequest file =
            requests::bookFile(_voBook->pubDbid(), _voBook->bookDirectory(), _items.at(_nowLoadIndex));
        if (!bookCaseFolder::pathOf(file.place)) {
            // Every attempt at a name that leaves the bookcase folder would be refused.
            ++_intCountFail;
        } else if (!bookCaseFolder::holds(file.place)) {
            // Files already on disk never get here, so a run that broke off fetches just what is
            // missing.
            if (!isNetworkAvailable())
                return reportNoNetwork();
            return FileUtil::downLoadFile2(_loader, &_itemReceiver, file.call, file.kind, file.place);
        }
    } while (checkLoadedItems());
}

void DownloadItemsService::onItemComplete()
{
    if (checkLoadedItems())
        downloadItem();
}

void DownloadItemsService::onItemError(IOErrorEvent& event)
{
    // The first two failures raise the count to 2 and 3 and try again; the third makes it 4, past
    // attemptsPerFile.
    if (++_tryCount <= attemptsPerFile)
        return downloadItem();

    // No answer or failing storage would hit the following files too, so the run ends. A refusal
    // concerns this file alone, which is counted as failed and passed.
    switch (event.cause) {
    case IOErrorEvent::Cause::NoAnswer:
        return reportNoNetwork();
    case IOErrorEvent::Cause::Storage:
        return report(BookServiceEvent::IO_ERROR);
    case IOErrorEvent::Cause::Refused:
        ++_intCountFail;
        return onItemComplete();
    }
}

// Counts the current entry as handled, and makes the next one current. False once the run is complete.
bool DownloadItemsService::checkLoadedItems()
{
    ++_intCountLoaded;
    _tryCount = 0;
    _msgPanel.setMessage(QStringLiteral("loading... %1/%2").arg(_intCountLoaded).arg(_intCountTotal));
    if (_intCountLoaded >= _intCountTotal) {
        // A listener may delete the service during this call, so nothing after it touches a
        // member, here or in the callers.
        complete();
        return false;
    }
    ++_nowLoadIndex;
    return true;
}

void DownloadItemsService::complete()
{
    Settings::getInstance().setDownloaded(_voBook->bookDirectory(), true);
    // A late cancel must not reach a finished run.
    removeEventListeners(_cancelSource, this);
    report(BookServiceEvent::ALL_ITEMS_DOWNLOAD_COMPLETE);
}

void DownloadItemsService::onDownloadCancelHandler()
{
    // The flag is for a list transfer or read still under way, whose steps check it when they run.
    _stopLoad = true;
    _nowLoadIndex = _intCountLoaded = _intCountTotal = _intCountFail = _tryCount = 0;
    _loader.close();
    removeEventListeners(_cancelSource, this);
    dispatchEvent(this, DownloadFileEvent(DownloadFileEvent::DOWNLOAD_CANCEL));
}

void DownloadItemsService::report(EventType result)
{
    dispatchEvent(this, BookServiceEvent(result));
}

FileRequest DownloadItemsService::list() const
{
    return requests::bookList(_voBook->pubDbid(), _voBook->bookDirectory());
}

} // namespace quillo
