/*
 * Fetches the bookcase with two services in turn, then lets the category bar drive the shelf.
 * load() ends in onLoaded(), which puts the bar into the box; the bar's announcement reaches
 * onCategoryChanged(), and refresh() creates the shelf the first time and refills it later. Until
 * then _bookCoverFlow is null, so what uses it tests it first. Keys and swipes both end in
 * prevBook() or nextBook().
 */
#include "bookCase/BookCaseBox.h"

#include "controls/Qml.h"
#include "display/Stage.h"
#include "events/BookCatEvent.h"
#include "events/BookEvent.h"
#include "models/BookCaseDataModel.h"
#include "services/BookCaseService.h"
#include "services/UpdatelistService.h"
#include "settings/DeviceInfo.h"

namespace quillo {

BookCaseBox::BookCaseBox(QQuickItem* parent)
    : LayoutHost(parent)
{
    // A swipe counts beside the shelf too, which in portrait is most of the screen.
    setCatchesPointer(true);
    loadLayout("Quillo/Shell/bookCase/BookCaseBoxLayout");

    addEventListener(&_categoryBar, BookCatEvent::CATEGORY_CHANGED, this, &BookCaseBox::onCategoryChanged);
    connect(&_categoryBar, &QQuickItem::heightChanged, this, &BookCaseBox::placeChildren);
    addEventListener(this, RESIZE, this, &BookCaseBox::placeChildren);
    addEventListener(this, SwipeEvent::SWIPE, this, &BookCaseBox::onSwipe);
    addEventListener(this, ADDED_TO_STAGE, this, &BookCaseBox::onAddedToStage);
    // Undoes what onAddedToStage() sets up, which runs anew at the next arrival.
    addEventListener(this, REMOVED_FROM_STAGE, this, [this] {
        removeEventListeners(stage(), this);
        stopFollowingParent();
    });
}

// Holds the new service in _service, which destroys the one held before. The listeners go on
// before send(), so an outcome reported from within that call is not missed.
template <typename Service, typename Handler>
void BookCaseBox::run(Handler onComplete)
{
    auto owned = std::make_unique<Service>();
    Service* service = owned.get();
    _service = std::move(owned);

    addEventListener(service, BookCaseServiceEvent::ALL_COMPLETE, this, onComplete);
    for (const EventType failure :
         {BookCaseServiceEvent::IO_ERROR, BookCaseServiceEvent::XML_NOT_EXIST, NetEvent::NET_CONNECT_FAIL}) {
        addEventListener(service, failure, this, &BookCaseBox::onFailure);
    }
    service->send();
}

void BookCaseBox::load()
{
    // The second service starts once the first completes. A failure of either goes to onFailure()
    // and ends the chain, so onLoaded() runs only after both have succeeded.
    run<BookCaseService>([this] { run<UpdatelistService>(&BookCaseBox::onLoaded); });
}

void BookCaseBox::refresh()
{
    // Books may now be on their way, so the box does not count as empty until the shelf's
    // BOOK_COVER_LOAD_COMPLETE settles it.
    setEmpty(false);
    if (_bookCoverFlow)
        _bookCoverFlow->refresh(_catInfo);
    else
        createShelf();
}

void BookCaseBox::nextBook()
{
    if (_bookCoverFlow)
        _bookCoverFlow->next();
}

void BookCaseBox::prevBook()
{
    if (_bookCoverFlow)
        _bookCoverFlow->prev();
}

void BookCaseBox::setSize(qreal width, qreal height)
{
    // Nothing resets this, so later arrivals on the stage no longer make the box fill its parent.
    _hasOwnSize = true;
    stopFollowingParent();
    LayoutHost::setSize({width, height});
    placeChildren();
}

void BookCaseBox::resetButtonStatus()
{
    if (_bookCoverFlow)
        _bookCoverFlow->resetButtonStatus();
}

qreal BookCaseBox::deviceFactor()
{
    return DeviceInfo::getInstance().factor();
}

void BookCaseBox::onFailure(Event& event)
{
    // The event comes from this service, so it is kept alive until the handler returns, while
    // _service is already null for a listener that calls load() again.
    const auto finished = std::move(_service);
    dispatchEvent(this, event);
}

void BookCaseBox::onLoaded(BookCaseServiceEvent& event)
{
    const auto finished = std::move(_service);
    setEmpty(BookCaseDataModel::getInstance().dataCategories()->isEmpty());
    // The bar builds its tabs from the data model when it is created on the stage, so it is added
    // only now that the model is filled.
    addChild(this, &_categoryBar);
    dispatchEvent(this, BookCaseServiceEvent(BookCaseServiceEvent::ALL_COMPLETE, event.objData));
}

void BookCaseBox::onCategoryChanged(BookCatEvent& event)
{
    _catInfo = event.cateInfo;
    refresh();
}

void BookCaseBox::createShelf()
{
    _bookCoverFlow = std::make_unique<CoverFlow>(BookCaseDataModel::getInstance(),
                                                 layout()->property("floorColor").value<QColor>());
    CoverFlow* shelf = _bookCoverFlow.get();

    // refresh() finds the shelf in place by then and hands it _catInfo, which is how the first
    // category gets to a new shelf.
    addEventListener(shelf, BookEvent::ALL_BOOKCOVER_READY, this, &BookCaseBox::refresh);
    addEventListener(shelf, BookCatEvent::BOOK_COVER_LOAD_COMPLETE, this,
                     [this, shelf] { setEmpty(shelf->covers().empty()); });
    for (const EventType command : {BookEvent::VIEW_BOOK, BookEvent::DOWNLOAD_BOOK,
                                    BookEvent::RE_DOWNLOAD_BOOK, BookEvent::CLEAR_BOOK}) {
        addEventListener(shelf, command, this, [this](Event& event) { dispatchEvent(this, event); });
    }

    addChild(this, shelf);
    // Added again after the shelf, so that the bar lies in front of it.
    addChild(this, &_categoryBar);
}

void BookCaseBox::setEmpty(bool empty)
{
    if (std::exchange(_empty, empty) != empty)
        emit emptyChanged();
}

void BookCaseBox::onAddedToStage()
{
    addEventListener(stage(), KeyEvent::KEY_UP, this, &BookCaseBox::onKeyUp);
    if (!_hasOwnSize) {
        // Remembered because parentItem() may have changed by the time the connections are to be
        // cut.
        _followedParent = parentItem();
        fillParent(this, _followedParent);
    }
}

void BookCaseBox::stopFollowingParent()
{
    // The pointer is cleared as it is read, so a second call does nothing, nor does one after the
    // parent has been destroyed.
    if (const auto followed = std::exchange(_followedParent, nullptr)) {
        disconnect(followed, &QQuickItem::widthChanged, this, nullptr);
        disconnect(followed, &QQuickItem::heightChanged, this, nullptr);
    }
}

void BookCaseBox::placeChildren()
{
    _categoryBar.setWidth(width());
    // The bar sits on the bottom edge: in a box 600 high, a bar of 40 goes to y 560. The shelf
    // still gets the full height and runs on behind it.
    _categoryBar.setY(height() - _categoryBar.height());
    if (_bookCoverFlow)
        _bookCoverFlow->setSize(width(), height());
}

void BookCaseBox::onKeyUp(KeyEvent& event)
{
    if (event.key == Qt::Key_Left)
        prevBook();
    else if (event.key == Qt::Key_Right)
        nextBook();
}

void BookCaseBox::onSwipe(SwipeEvent& event)
{
    event.stopImmediatePropagation();
    // An offsetX of 1 goes back and -1 goes on; another value, such as 0 for a vertical swipe,
    // moves nothing.
    if (event.offsetX == 1)
        prevBook();
    else if (event.offsetX == -1)
        nextBook();
}

} // namespace quillo
