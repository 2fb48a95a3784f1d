#pragma once

#include "events/BookServiceEvent.h"
#include "events/DownloadFileEvent.h"
#include "events/NetEvent.h"
#include "records/VoBook.h"
#include "records/VoUpdateItem.h"
#include "services/ContentService.h"
#include "services/IDownloadPanel.h"

namespace quillo {

/// Fetches the missing files of a book's update list, one at a time, and then marks the book as downloaded.
/// A file gets three attempts. One that the service refuses is then given up; but when the network or the
/// disk is at fault the run fails, and the next one resumes from there.
///
/// Ends in a BookServiceEvent (ALL_ITEMS_DOWNLOAD_COMPLETE, IO_ERROR, XML_NOT_EXIST), in
/// NetEvent::NET_CONNECT_FAIL or in DownloadFileEvent::DOWNLOAD_CANCEL. A cancel is also taken after a
/// failure.
class DownloadItemsService : public ContentService {
public:
    /// Shows the panel's cancel-download button. The panel must be there for as long as the run goes on.
    explicit DownloadItemsService(IDownloadPanel& panel, QObject* parent = nullptr);

    /// Works on `book`, else on the one given before, and does nothing without either.
    void send(std::shared_ptr<VoBook> book = {});

    /// How many files have been given up.
    quint32 intCountFail() const { return _intCountFail; }

private:
    void downloadBookUpdatelistXml();
    void parse(const QByteArray& bytes);
    void downloadItem();
    void onItemComplete();
    void onItemError(IOErrorEvent& event);
    bool checkLoadedItems();
    void complete();
    void onDownloadCancelHandler();
    void report(EventType result);
    FileRequest list() const;

    IDownloadPanel& _msgPanel;
    QObject* _cancelSource;
    std::shared_ptr<VoBook> _voBook;
    std::vector<VoUpdateItem> _items;
    quint32 _intCountTotal = 0;
    quint32 _intCountLoaded = 0; ///< Found present, fetched or given up.
    quint32 _intCountFail = 0;
    quint32 _nowLoadIndex = 0;
    quint32 _tryCount = 0; ///< The attempt at the current entry, from 1; 0 once it is handled.
    bool _stopLoad = false;
    HttpRequest _loader;
    QObject _itemReceiver;
};

} // namespace quillo
