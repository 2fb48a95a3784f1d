/*
 * Connects the shelf, the header, the source button and the loader, so that a command ends in a
 * change of screen. A command goes to BookLoader, whose READY leads to loadBook(); this puts a new
 * book view into the layer, and onBookViewReady() finishes the change once the view reports its
 * snapshot. The static numbers in SuperRezi carry a link's target and source across these steps.
 * _openBook is set while a book is open and tells onLoadFailed() what to go back to.
 */
#include "flows/BookFlows.h"

#include "display/DisplayTree.h"
#include "events/BookEvent.h"
#include "events/BookPageEvent.h"
#include "events/MenuEvent.h"
#include "events/PageEvent.h"
#include "main/Quillo.h"
#include "models/BookCaseDataModel.h"
#include "settings/Settings.h"

namespace quillo {

BookFlows::BookFlows(Quillo& shell)
    : _shell(shell)
    , _loader(shell.prompter())
{
    BookCaseBox* box = &shell.bookCasebox();
    addEventListener(box, BookEvent::VIEW_BOOK, this, &BookFlows::viewBook);
    // Downloading ends in the loader's READY just as viewing does, so the book opens once it has
    // been fetched.
    addEventListener(box, BookEvent::DOWNLOAD_BOOK, this,
                     [this](BookEvent& event) { _loader.loadBookXml(event.bookInfo); });
    addEventListener(box, BookEvent::RE_DOWNLOAD_BOOK, this,
                     [this](BookEvent& event) { _loader.loadBookXml(event.bookInfo, true); });
    addEventListener(box, BookEvent::CLEAR_BOOK, this,
                     [this](BookEvent& event) { _loader.clearBook(event.bookInfo); });

    addEventListener(&_loader, BookLoader::READY, this, &BookFlows::loadBook);
    addEventListener(&_loader, BookLoader::FAILED, this, &BookFlows::onLoadFailed);
    addEventListener(&_loader, BookLoader::CANCELLED, this, &BookFlows::backToBookCase);
    addEventListener(&_loader, BookLoader::CLEARED, box, &BookCaseBox::resetButtonStatus);

    addEventListener(&shell.headerBar(), MenuEvent::BACK_TO_BOOKCASE_CLICK, this, &BookFlows::backToBookCase);
    addEventListener(&shell.navigation(), NavigationButtons::SOURCE_BOOK_CLICK, this,
                     &BookFlows::returnToSourceBook);
}

void BookFlows::viewBook(BookEvent& event)
{
    _shell.navigation().hideSourceButton();
    // A link whose load failed leaves its numbers behind. Cleared here, they cannot send a book
    // opened from the shelf to the page of that link.
    SuperRezi::jumpPageDBID = SuperRezi::sourceBookDBID = SuperRezi::sourcePageDBID = 0;
    _loader.loadBookXml(event.bookInfo);
}

void BookFlows::swiftToBookPage(const BookPageEvent& link)
{
    _shell.navigation().hideSourceButton();
    const auto book = BookCaseDataModel::getInstance().getBookInfo(link.targetBookDBID);
    if (!book)
        return _shell.prompter().openMsgPanel(prompts::bookNotInBookCase());
    // A link does not start a download. Both checks come before the numbers are set, so a refused
    // link leaves the earlier ones as they were.
    if (!Settings::getInstance().isDownloaded(book->directory()))
        return _shell.prompter().openMsgPanel(prompts::bookNotDownloaded());

    // toUInt() gives 0 for text that is not a number, and 0 counts as "none" in onBookViewReady()
    // and returnToSourceBook().
    SuperRezi::jumpPageDBID = link.targetPageDBID.toUInt();
    SuperRezi::sourceBookDBID = link.sourceBookDBID.toUInt();
    SuperRezi::sourcePageDBID = link.sourcePageDBID.toUInt();
    _loader.loadBookXml(book);
}

void BookFlows::returnToSourceBook()
{
    if (SuperRezi::sourceBookDBID > 0 && SuperRezi::sourcePageDBID > 0) {
        // The source becomes the target: with source book 12 and page 340 the event asks for page
        // "340" of book "12". The numbers travel as text, so swiftToBookPage() can overwrite the
        // static ones while it reads the event.
        swiftToBookPage(BookPageEvent(BookPageEvent::JUMP_TO_BOOK_PAGE,
                                      QString::number(SuperRezi::sourceBookDBID),
                                      QString::number(SuperRezi::sourcePageDBID)));
    }
}

void BookFlows::loadBook()
{
    _shell.prompter().openMsgPanel(prompts::loading());
    _shell.headerBar().setCurrentState(HeaderBar::StateBook);
    // The loader has filled the model by the time READY is sent, so this copy describes the new
    // book. It must be taken before another load changes the model.
    _openBook = BookDataModel::getInstance().contents();

    Rezi* rezi = &_shell.renewBookView();
    // The listeners go on before the view enters the layer, so that its first snapshot is not
    // missed.
    addEventListener(rezi, PageEvent::PAGE_SNAPSHOT_LOAD_COMPLETE, this, &BookFlows::onBookViewReady);
    addEventListener(rezi, BookPageEvent::JUMP_TO_BOOK_PAGE, this, &BookFlows::swiftToBookPage);
    addChild(&_shell.gpBook(), rezi);
    removeChild(&_shell.gpBook(), &_shell.bookCasebox());
}

void BookFlows::onBookViewReady()
{
    _shell.prompter().closeMsgPanel();
    _shell.navigation().updatePageButtons();
    // The exchange uses the number up: 57 jumps to page "57" and leaves 0, so a further snapshot
    // event does not jump again.
    if (const quint32 page = std::exchange(SuperRezi::jumpPageDBID, 0))
        _shell.rezi()->jumpToPageDBID(QString::number(page));
    _shell.navigation().updateSourceButton();
    _shell.setCurrentState(ShellState::Book);
    _shell.headerBar().hide();
    _shell.topicPanel().refresh();

    // This comes last because closeMsgPanel() above would take the prompt away.
    if (_loader.isIncomplete())
        _shell.prompter().openMsgPanel(prompts::bookIncomplete());
}

void BookFlows::onLoadFailed()
{
    // The attempt may have changed whether the book counts as downloaded.
    _shell.bookCasebox().resetButtonStatus();

    // After a failed link the open book stays, and must not look for its files and topics in the other's.
    if (_openBook) {
        // The loader switches the book directory before it sends its request, so the directory has
        // to go back along with the model. Without an open book there is nothing to go back to.
        BookDataModel::getInstance().restore(*_openBook);
        Settings::getInstance().setBookDir(_openBook->dataBook->bookDirectory());
    }
}

void BookFlows::backToBookCase()
{
    _shell.setCurrentState(ShellState::BookCase);
    _shell.headerBar().setCurrentState(HeaderBar::StateBookCase);
    _shell.bookCasebox().resetButtonStatus();
    // From here on a failed load must not bring back the book that was left.
    _openBook.reset();
    // CANCELLED leads here too, when there may not have been a book view yet.
    if (Rezi* rezi = _shell.rezi()) {
        rezi->unload();
        removeFromParent(rezi);
    }
    addChild(&_shell.gpBook(), &_shell.bookCasebox());
}

} // namespace quillo
