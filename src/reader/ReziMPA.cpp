/*
 * Turns the leaves of a book and keeps the page index in step with them. A turn starts from a jump
 * (setPage), a step to a neighbour (turnOnePage) or the hold timer of a press on an edge; each
 * tells the lookahead where it leads, shows the flip layer and hands both indices to _flipPageBox.
 * FLIP_PAGE_COMPLETE then brings onLanding(), which puts the spread reached back into the book
 * box. A jump sets _turnBool alone, a drag also _mouseBool while it is held, and a step neither.
 */
#include "ReziMPA.h"

#include "Page.h"
#include "display/Stage.h"
#include "events/FlipPageEvent.h"
#include "events/PageEvent.h"

#include <QtMath>

namespace quillo {

namespace {

constexpr Duration leafBuildDelay = 500ms;
constexpr Duration holdTime = 500ms;
constexpr qreal liftedAngle = 15;

constexpr qreal fieldOfView = 5;
// The share of the spread that the field of view spans, so that books of every size turn alike.
constexpr qreal viewedShare = 1.0 / 3;
constexpr qreal eyeBelowCentre = 120;

} // namespace

ReziMPA::ReziMPA(const BookDataModel& model)
    : SuperRezi(model)
{
    _flipPageBox.setVisible(false);
    // This listener is not among those that removeListenter() drops. The book counts as ready only
    // here, once the leaves have loaded.
    addEventListener(&_flipPageBox, FlipPageEvent::FLIP_PAGE_ALL_LOAD_COMPLETE, this, [this] {
        lookahead().refresh();
        readyToRead();
    });
}

void ReziMPA::setPage(int index)
{
    const std::optional<int> target = jumpTarget(index);
    if (!target)
        return;
    _nextIndex = *target;
    _turnBool = true;
    // No press is involved: the corner is set so that direction() gives the way of the jump. From
    // 3 to 7 it is BR and the call is flipTempPageR2L(3, 7); from 7 to 3 it is BL and
    // flipTempPageL2R(3, 7), lower index first. _pageIndex itself changes on landing.
    _activeAreaID = *target > _pageIndex ? SensingArea::BR : SensingArea::BL;
    lookahead().follow(_pageIndex, *target);
    showFlipLayer();
    if (direction() == FLIP_R2L)
        _flipPageBox.flipTempPageR2L(_pageIndex, *target);
    else
        _flipPageBox.flipTempPageL2R(*target, _pageIndex);
}

void ReziMPA::jumpToPage(int index)
{
    // Checked here as well as in setPage(), so that a refused jump sends no PAGE_FLIPPING.
    if (!jumpTarget(index))
        return;
    pageFlipping();
    setPage(index);
}

void ReziMPA::nextTopic()
{
    // The box is hidden during a step or a drag and until the spreads are ready; a topic request
    // made then is dropped.
    if (isBookBoxShown())
        SuperRezi::nextTopic();
}

void ReziMPA::prevTopic()
{
    if (isBookBoxShown())
        SuperRezi::prevTopic();
}

void ReziMPA::init()
{
    SuperRezi::init();
    // The lower bound of 1 keeps the view width above zero for a book without width; a book 900
    // wide gives 300.
    setPerspective({.centre = {bookWidth() / 2, bookHeight() / 2 + eyeBelowCentre},
                    .fieldOfView = fieldOfView,
                    .viewWidth = std::max(bookWidth() * viewedShare, 1.0)});
    // Added after the base class has added the book box, so that the leaves turn above it.
    addChild(this, &_flipPageBox);
}

void ReziMPA::configListenter()
{
    // Must exist before the spreads report, because allPageSnapshotLoadComplete() ties its timer
    // to it.
    _timers = std::make_unique<QObject>();
    addEventListener(&_flipPageBox, FlipPageEvent::FLIP_PAGE_COMPLETE, this, &ReziMPA::onLanding);
    // In the capture phase, so that onPress() can stop a press on an edge before the objects under
    // it receive it.
    addEventListener(this, PointerEvent::PRESS, this, &ReziMPA::onPress, Phase::Capture);
    // On the stage, so that a drag goes on when the pointer leaves the book.
    addEventListener(stage(), PointerEvent::RELEASE, this, &ReziMPA::onRelease);
    addEventListener(stage(), PointerEvent::MOVE, this, &ReziMPA::onMove);
    addEventListener(stage(), SwipeEvent::SWIPE, this, &ReziMPA::onSwipe);
}

void ReziMPA::removeListenter()
{
    _timers.reset();
    removeEventListener(&_flipPageBox, FlipPageEvent::FLIP_PAGE_COMPLETE, this);
    removeEventListener(this, PointerEvent::PRESS, this);
    removeEventListeners(stage(), this);
}

// Does not call readyToRead() as the base class does: that waits for the leaves, which report
// through the listener set in the constructor.
void ReziMPA::allPageSnapshotLoadComplete()
{
    _flipPageBox.setVisible(false);
    _flipPageBox.resetFlipPages();
    setTimeout(_timers.get(), leafBuildDelay, [this] { _flipPageBox.loadPages(); });
}

std::optional<int> ReziMPA::neighbour(quint32 way) const
{
    // On the front cover, FLIP_L2R gives index -1, for which pageAt() is null, so there is no
    // neighbour. FLIP_NONE also yields -1 as its step but is rejected by the test below.
    const int index = _pageIndex + (way == FLIP_R2L ? 1 : -1);
    return way != FLIP_NONE && _flipPageBox.hasLeaves() && pageAt(index) ? std::optional(index)
                                                                         : std::nullopt;
}

std::optional<int> ReziMPA::jumpTarget(int index) const
{
    // A jump before the leaves exist would picture its two spreads half loaded, and for good.
    if (!_flipPageBox.hasLeaves() || isBusy())
        return std::nullopt;
    // In a book of 10 spreads, 42 becomes 9 and -3 becomes 0.
    const int target = std::clamp(index, 0, lastIndex());
    return target == _pageIndex ? std::nullopt : std::optional(target);
}

void ReziMPA::turnOnePage(quint32 way)
{
    const std::optional<int> target = neighbour(way);
    if (!target || _mouseBool || _turnBool || (isBusy() && _flipPageBox.dir() != way))
        return;

    // The index moves as the turn starts, so a second call during it goes on from there: two quick
    // steps from 3 turn 3 to 4 and 4 to 5. _nextIndex stays at the last landing, which lets
    // showFlipBox() see both ends of the run.
    const int current = std::exchange(_pageIndex, *target);
    lookahead().follow(current, *target);
    pageFlipping();
    showFlipLayer();
    setBookBoxShown(false);
    if (way == FLIP_R2L)
        _flipPageBox.flipPageR2L(current, *target);
    else
        _flipPageBox.flipPageL2R(*target, current);
}

void ReziMPA::showFlipLayer()
{
    showFlipBox();
    _flipPageBox.setVisible(true);
}

void ReziMPA::onPress(PointerEvent& event)
{
    if (isBusy() || _turnBool || _mouseBool)
        return;
    // A press that is let through leaves the area alone: an earlier one may still be waiting for its hold.
    const SensingArea::Id area = sensingArea().activeAreaID(event.positionIn(this));
    // A press away from the strips, or on one with no spread beyond it, goes on to the objects
    // beneath.
    if (!neighbour(directionOf(area)))
        return;

    _activeAreaID = area;
    event.stopImmediatePropagation();
    setTimeout(_timers.get(), holdTime, [this] { onHoldEnd(); });
}

void ReziMPA::onHoldEnd()
{
    _mouseBool = true;
    // Looked up again, since a swipe during the hold time may have changed _pageIndex.
    const std::optional<int> target = neighbour(direction());
    if (isBusy() || !target)
        return;

    _turnBool = true;
    _nextIndex = *target;
    lookahead().follow(_pageIndex, *target);
    showFlipLayer();
    setBookBoxShown(false);
    if (direction() == FLIP_R2L)
        _flipPageBox.setTempFlipPageR2L(_pageIndex, *target, liftedAngle);
    else
        _flipPageBox.setTempFlipPageL2R(*target, _pageIndex, FlipPage::onTheLeft - liftedAngle);
}

void ReziMPA::onMove(PointerEvent& event)
{
    if (!_turnBool || !_mouseBool)
        return;
    // The angle at which the leaf's free edge stands over the pointer.
    const qreal reach = std::clamp(event.positionIn(this).x() / (bookWidth() / 2) - 1, -1.0, 1.0);
    // In a book 800 wide, x = 800 gives 0 degrees, 400 gives 90, 200 gives 120 and 0 gives 180.
    // The clamp matters when the pointer is outside the book: x = 900 would give 1.25, for which
    // acos() has no value.
    _flipPageBox.setTempPageAngle(qRadiansToDegrees(std::acos(reach)));
}

void ReziMPA::onRelease()
{
    // A jump sets _turnBool without _mouseBool, so a release during it does not touch its leaf.
    // After a drag _turnBool stays set until the landing.
    if (std::exchange(_mouseBool, false) && _turnBool)
        _flipPageBox.flipTempPage();
}

void ReziMPA::onSwipe(SwipeEvent& event)
{
    if (event.offsetX > 0)
        prevPage();
    else if (event.offsetX < 0)
        nextPage();
}

void ReziMPA::onLanding(FlipPageEvent& event)
{
    _flipPageBox.setVisible(false);
    if (Page* landed = pageAt(event.newPageIndex)) {
        _nextIndex = _pageIndex = event.newPageIndex;
        // The box keeps only the spread landed on; the others remain owned by the page list.
        // Opacity and input are restored because appendPage() turns both off for all but the front
        // cover.
        removeChildren(bookBox());
        landed->setOpacity(1);
        landed->setEnabled(true);
        addChild(bookBox(), landed);
        setBookBoxShown(true);
        landed->loadContent();
    } else {
        // The index reported lies outside the book: _pageIndex stands, and its spread alone is
        // left in the box.
        for (const auto& page : bookPages()) {
            if (page.get() != pageAt(_pageIndex))
                removeChild(bookBox(), page.get());
        }
        setBookBoxShown(true);
    }
    // Cleared before the event below goes out, as turnOnePage() refuses to start while it is set.
    _turnBool = false;
    maskWholeSpread();
    lookahead().follow(_pageIndex, _pageIndex);

    dispatchEvent(this, PageEvent(isCoverPage()       ? PageEvent::TURN_PAGE_COVER
                                  : isBackcoverPage() ? PageEvent::TURN_PAGE_BACKCOVER
                                                      : PageEvent::TURN_PAGE_NORMAL));
}

} // namespace quillo
