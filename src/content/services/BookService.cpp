/*
 * Takes one book through a chain of transfers: description first, then update list, then reading
 * the description into the model. send picks the entry point from what is on disk or, for a
 * redownload, from the service's date. Once the list is saved, send runs again without arguments,
 * and fileCompleteHandler judges the stored description. The steps share _bookInfo, which take
 * must have set before they run.
 */
#include "services/BookService.h"

#include "models/BookDataModel.h"
#include "records/FieldReader.h"
#include "services/BookCaseFolder.h"
#include "settings/Settings.h"

namespace quillo {

BookService::BookService(QObject* parent)
    : ContentService(parent)
{
}

void BookService::send(std::shared_ptr<VoBookInfo> info, bool redownload)
{
    if (!take(std::move(info)))
        return;
    if (redownload)
        getNewPubDate();
    else if (bookCaseFolder::holds(description().place))
        loadXmlFile();
    else
        downloadBookIndexXml();
}

void BookService::downloadBook(std::shared_ptr<VoBookInfo> info)
{
    if (take(std::move(info)))
        downloadBookIndexXml();
}

void BookService::clearBook(std::shared_ptr<VoBookInfo> info)
{
    if (!take(std::move(info)))
        return;
    removeBookFolder();
    report(BookServiceEvent::BOOK_CLEAR_COMPLETE);
}

// A null argument keeps the earlier book, which lets send() restart itself after a transfer.
bool BookService::take(std::shared_ptr<VoBookInfo> info)
{
    if (info)
        _bookInfo = std::move(info);
    return _bookInfo != nullptr;
}

FileRequest BookService::description() const
{
    return requests::bookDescription(_bookInfo->pubDbid(), _bookInfo->directory());
}

FileRequest BookService::list() const
{
    return requests::bookList(_bookInfo->pubDbid(), _bookInfo->directory());
}

void BookService::loadXmlFile()
{
    read(description().place, [this](const std::optional<QByteArray>& bytes) {
        if (bytes)
            fileCompleteHandler(*bytes);
        else
            report(BookServiceEvent::IO_ERROR);
    });
}

void BookService::fileCompleteHandler(const QByteArray& bytes)
{
    const auto root = XmlElement::parse(bytes);
    // A non-empty message marks the reply as a notice in place of a book. A text that does not
    // parse has none and falls to the next branch.
    const QString message = root ? FieldReader(*root).text("message") : QString();
    if (!message.isEmpty()) {
        discardDescription();
        report(BookServiceEvent::IO_ERROR, message);
    } else if (!root || !BookDataModel::getInstance().setData(*root, _bookInfo->directory())) {
        discardDescription();
        report(BookServiceEvent::XML_NOT_EXIST);
    } else if (!bookCaseFolder::holds(list().place)) {
        downloadBookUpdatelistXml();
    } else {
        report(BookServiceEvent::ALL_XML_COMPLETE);
    }
}

// Without its description, the next attempt at the book asks the service again.
void BookService::discardDescription()
{
    Settings::getInstance().setDownloaded(_bookInfo->directory(), false);
    bookCaseFolder::removeFile(description().place);
}

void BookService::getNewPubDate()
{
    // This ends in IO_ERROR with a text of its own, not in NET_CONNECT_FAIL like the download
    // steps.
    if (!isNetworkAvailable())
        return report(BookServiceEvent::IO_ERROR, QStringLiteral("網路連線有問題。請稍後再試..."));
    askDate(requests::bookDate(_bookInfo->dbid()), [this](std::optional<double> date) {
        if (date)
            Check_PubDate(*date);
        else
            report(BookServiceEvent::IO_ERROR);
    });
}

void BookService::Check_PubDate(double date)
{
    // Equal dates, and a date that is NaN, end in LATEST_VERSION.
    if (date > _bookInfo->currentPubDate()) {
        // Should the network be gone by the next step, the folder stays, but without its
        // description the next send still fetches afresh.
        discardDescription();
        downloadBookIndexXml();
    } else {
        report(BookServiceEvent::LATEST_VERSION);
    }
}

void BookService::downloadBookIndexXml()
{
    // The check comes before the folder is removed, so that an offline attempt does not cost the
    // reader the stored files.
    if (!isNetworkAvailable())
        return reportNoNetwork();
    removeBookFolder();
    const auto onComplete = [this] {
        // A list that outlasted the folder's removal would later pass for the new one if its own
        // fetch failed.
        bookCaseFolder::removeFile(list().place);
        downloadBookUpdatelistXml();
    };
    fetch(description(), onComplete, [this] { report(BookServiceEvent::IO_ERROR); });
}

void BookService::downloadBookUpdatelistXml()
{
    Settings::getInstance().setDownloaded(_bookInfo->directory(), false);
    if (!isNetworkAvailable())
        return reportNoNetwork();
    // Both files are there by now, so send goes on to read the description. A failed list transfer
    // ends in NET_CONNECT_FAIL, whatever its cause.
    fetch(
        list(), [this] { send(); }, [this] { reportNoNetwork(); });
}

void BookService::removeBookFolder()
{
    // The status reaches the disk first, so that no crash leaves a book marked as downloaded without its
    // files.
    Settings& settings = Settings::getInstance();
    settings.setDownloaded(_bookInfo->directory(), false);
    const bool flushed = settings.soBookStatus().flush();
    bookCaseFolder::removeFolder(_bookInfo->directory());
    // On a full disk there is room for it only now.
    if (!flushed)
        settings.soBookStatus().flush();
}

void BookService::report(EventType result, const QString& message)
{
    dispatchEvent(this, BookServiceEvent(result, message));
}

} // namespace quillo
