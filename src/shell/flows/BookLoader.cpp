/*
 * Takes a book through its services step by step. loadBookXml() sends a BookService, whose
 * ALL_XML_COMPLETE leads to onXmlComplete(); from there the way goes straight to finish(), or
 * first through a DownloadItemsService. The outcome is sent as an event: READY from finish(),
 * FAILED from fail(), or CANCELLED. Questions to the reader break the chain: the book waits in
 * _tempBookInfo until the prompter's OK reaches onConfirmed().
 */
#include "flows/BookLoader.h"

#include "core/Clock.h"
#include "core/Events.h"
#include "events/BookServiceEvent.h"
#include "events/DownloadFileEvent.h"
#include "events/NetEvent.h"
#include "models/BookDataModel.h"
#include "prompts/Prompter.h"
#include "records/VoBookInfo.h"
#include "services/BookService.h"
#include "services/DownloadItemsService.h"
#include "services/UrlMonitor.h"
#include "settings/Settings.h"

namespace quillo {

namespace {

constexpr Duration connectDelay = 1s;

} // namespace

BookLoader::BookLoader(Prompter& prompter)
    : _prompter(prompter)
{
    addEventListener(&prompter, PopPanelEvent::OK, this, &BookLoader::onConfirmed);
}

BookLoader::~BookLoader() = default;

void BookLoader::loadBookXml(const std::shared_ptr<VoBookInfo>& book, bool redownload)
{
    // A plain load drops the book of an earlier question that was never confirmed.
    _tempBookInfo = redownload ? book : nullptr;
    _incomplete = false;
    _prompter.openMsgPanel(prompts::connecting());
    // The lambda holds its own shared pointer, which keeps the book alive through the one-second
    // wait.
    setTimeout(this, connectDelay, [this, book, redownload] {
        // The directory changes before the outcome is known. After a failure
        // BookFlows::onLoadFailed() sets it back if a book is open.
        Settings::getInstance().setBookDir(book->directory());
        newBookService().send(book, redownload);
    });
}

void BookLoader::clearBook(const std::shared_ptr<VoBookInfo>& book)
{
    _tempBookInfo = book;
    _prompter.openMsgPanel(prompts::confirmClear());
}

BookService& BookLoader::newBookService()
{
    // The assignment destroys the previous service, so the new one needs its own listeners, and
    // they must be in place before the caller gives it work.
    _bookService = std::make_unique<BookService>();
    const auto on = [this](EventType result, auto handler) {
        addEventListener(_bookService.get(), result, this, handler);
    };
    const auto onFailure = [this](BookServiceEvent& event) { fail(prompts::downloadFailed(event.message)); };

    on(BookServiceEvent::ALL_XML_COMPLETE, &BookLoader::onXmlComplete);
    on(BookServiceEvent::IO_ERROR, onFailure);
    on(BookServiceEvent::XML_NOT_EXIST, onFailure);
    on(NetEvent::NET_CONNECT_FAIL, [this] { fail(prompts::networkLost()); });
    on(BookServiceEvent::LATEST_VERSION, [this] { _prompter.openMsgPanel(prompts::confirmDownloadAgain()); });
    on(BookServiceEvent::BOOK_CLEAR_COMPLETE, [this] {
        // CLEARED resets the shelf's buttons while the prompt is still up.
        dispatchEvent(this, Event(CLEARED));
        _prompter.closeMsgPanel();
    });
    return *_bookService;
}

void BookLoader::onConfirmed(PopPanelEvent& event)
{
    // The prompter is shared with the rest of the shell, so an OK may belong to another prompt.
    // With neither flag set it is ignored here.
    if (event.argData.latestVersion) {
        _prompter.openMsgPanel(prompts::connecting());
        // The exchange empties the member as it hands the book over, so one question is answered
        // for one book.
        newBookService().downloadBook(std::exchange(_tempBookInfo, nullptr));
    } else if (event.argData.clearBook) {
        _prompter.openMsgPanel(prompts::clearing());
        newBookService().clearBook(std::exchange(_tempBookInfo, nullptr));
    }
}

void BookLoader::onXmlComplete()
{
    // The directory comes from the model, which the XML has just filled. A book that already
    // counts as downloaded needs no items and can open without a network.
    if (Settings::getInstance().isDownloaded(BookDataModel::getInstance().dataBook()->bookDirectory()))
        finish();
    else
        downloadItems();
}

void BookLoader::downloadItems()
{
    if (!UrlMonitor::getInstance().available())
        return fail(prompts::downloadFailed());

    _prompter.openMsgPanel(prompts::loading());
    _itemsService = std::make_unique<DownloadItemsService>(_prompter.msgPanel());
    const auto on = [this](EventType result, auto handler) {
        addEventListener(_itemsService.get(), result, this, handler);
    };
    const auto onFailure = [this] { fail(prompts::downloadFailed()); };

    on(BookServiceEvent::ALL_ITEMS_DOWNLOAD_COMPLETE, &BookLoader::onItemsComplete);
    on(BookServiceEvent::IO_ERROR, onFailure);
    on(BookServiceEvent::XML_NOT_EXIST, onFailure);
    on(NetEvent::NET_CONNECT_FAIL, [this] { fail(prompts::networkLost()); });
    on(DownloadFileEvent::DOWNLOAD_CANCEL, [this] {
        // The prompt goes first, as the listener in BookFlows returns to the bookcase at once.
        _prompter.closeMsgPanel();
        dispatchEvent(this, Event(CANCELLED));
    });
    _itemsService->send(BookDataModel::getInstance().dataBook());
}

void BookLoader::onItemsComplete()
{
    // Files that were given up do not fail the load: with 3 of them the flag is true and finish()
    // still runs. BookFlows tells the reader once the book is on show.
    _incomplete = _itemsService->intCountFail() > 0;
    _prompter.closeMsgPanel();
    // Flushing before finish() keeps the download status stored even if the book is then refused
    // for its size.
    Settings::getInstance().soBookStatus().flush();
    finish();
}

void BookLoader::finish()
{
    // A book without a size cannot be placed. It is refused only once it counts as downloaded, as only then
    // does the shelf offer to clear it or to fetch a corrected edition.
    const auto book = BookDataModel::getInstance().dataBook();
    // One bad side is enough: a book of 0 by 700 is refused.
    if (book->bookWidth() <= 0 || book->bookHeight() <= 0)
        return fail(prompts::downloadFailed());
    dispatchEvent(this, Event(READY));
}

void BookLoader::fail(const Prompt& prompt)
{
    _prompter.openMsgPanel(prompt);
    dispatchEvent(this, Event(FAILED));
}

} // namespace quillo
