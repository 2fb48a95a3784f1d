/*
 * Sends clicks on the margin buttons to the current book view and shows only the buttons that fit
 * its page. Landing events of the view bring the page and topic buttons up to date, and a flip
 * hides them until then. setBookView() has to come before the stage, since arriving there already
 * asks the view for its page.
 */
#include "main/NavigationButtons.h"

#include "SuperRezi.h"
#include "core/Events.h"
#include "events/PageEvent.h"
#include "input/InputEvents.h"

namespace quillo {

NavigationButtons::NavigationButtons(qreal topZone, QQuickItem* parent)
    : LayoutHost(parent)
    , _topZone(topZone)
{
    loadLayout("Quillo/Shell/main/NavigationButtonsLayout");

    const auto turnOnClick = [this](const char* id, void (IRezi::*turn)()) {
        // The view is looked up at the click, so these listeners serve whichever view
        // setBookView() named last.
        addEventListener(part(id), PointerEvent::CLICK, this, [this, turn] { (_rezi->*turn)(); });
    };
    turnOnClick("btnPrev", &IRezi::prevPage);
    turnOnClick("btnNext", &IRezi::nextPage);
    turnOnClick("btnPrevTopic", &IRezi::prevTopic);
    turnOnClick("btnNextTopic", &IRezi::nextTopic);
    addEventListener(part("btnSourceBook"), PointerEvent::CLICK, this,
                     [this] { dispatchEvent(this, Event(SOURCE_BOOK_CLICK)); });

    addEventListener(this, ADDED_TO_STAGE, this, [this] {
        updatePageButtons();
        updateSourceButton();
    });
}

void NavigationButtons::setBookView(SuperRezi* rezi)
{
    _rezi = rezi;
    for (const EventType landing :
         {PageEvent::TURN_PAGE_COVER, PageEvent::TURN_PAGE_BACKCOVER, PageEvent::TURN_PAGE_NORMAL}) {
        addEventListener(rezi, landing, this, &NavigationButtons::updatePageButtons);
    }
    addEventListener(rezi, PageEvent::PAGE_FLIPPING, this, [this] { showPageButtons(false, false, false); });
}

void NavigationButtons::setBookRect(const QRectF& rect)
{
    _book = rect;
    emit bookPlaced();
}

void NavigationButtons::updatePageButtons()
{
    // On the front cover, for example, isCoverPage() is true and btnPrev is hidden.
    showPageButtons(!_rezi->isCoverPage(), !_rezi->isBackcoverPage(), _rezi->isNormalPage());
}

void NavigationButtons::updateSourceButton()
{
    // Both ids must be positive: book 7 with page 0 shows no button.
    part("btnSourceBook")->setVisible(SuperRezi::sourceBookDBID > 0 && SuperRezi::sourcePageDBID > 0);
}

void NavigationButtons::showPageButtons(bool previous, bool next, bool topics)
{
    part("btnPrev")->setVisible(previous);
    part("btnNext")->setVisible(next);
    part("btnPrevTopic")->setVisible(topics);
    part("btnNextTopic")->setVisible(topics);
}

} // namespace quillo
