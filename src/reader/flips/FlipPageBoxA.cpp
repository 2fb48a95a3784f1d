/*
 * Runs page turns by tweening leaves over a base of still halves. Flips, jumps and drags pass
 * through begin(), which refuses a turn that conflicts with the running direction, then prepare
 * the base and the leaf. A tween turns the leaf, raises it once past the spine, and ends in a
 * completion that hands its upper face to the base and reports the landing. Flips need the leaves
 * that loadPages() built; the direction and the children of the flip box tell whether turns are
 * still running.
 */
#include "flips/FlipPageBoxA.h"

#include "SuperRezi.h"
#include "core/Tween.h"
#include "events/FlipPageChangeEvent.h"
#include "events/FlipPageEvent.h"
#include "pool/FlipPool.h"
#include "utils/Memory.h"

namespace quillo {

namespace {

constexpr quint32 idle = SuperRezi::FLIP_NONE;
constexpr quint32 forward = SuperRezi::FLIP_R2L;
constexpr quint32 backward = SuperRezi::FLIP_L2R;

// Long enough for somebody who is leafing through to turn again before a spread starts to play.
constexpr Duration landingDelay = 500ms;

qreal startOf(quint32 direction)
{
    return direction == forward ? FlipPage::onTheRight : FlipPage::onTheLeft;
}

// Mirrors the start: forward ends at 180 - 0 = 180, backward at 180 - 180 = 0.
qreal endOf(quint32 direction)
{
    return FlipPage::onTheLeft - startOf(direction);
}

// Judged by the leaf's own direction: forward is past at 91, backward at 89, and neither at
// exactly 90.
bool isPastSpine(const FlipPage& leaf)
{
    return leaf.direction() == forward ? leaf.rotationY() > FlipPage::upright
                                       : leaf.rotationY() < FlipPage::upright;
}

} // namespace

FlipPageBoxA::FlipPageBoxA(const SuperRezi& rezi)
    : _rezi(rezi)
    , _flipPool(&FlipPool::getInstance())
    , _baseBox(rezi, this)
{
    setPointerInput(false);
    _tempFlipPage.setBookSize(rezi.size());
    // Only the temporary leaf hides parts of the base. Flips leave both halves visible, since
    // several leaves may be in the air at once.
    addEventListener(&_tempFlipPage, FlipPageChangeEvent::CHANGE_ROTATION_Y, this,
                     [this](FlipPageChangeEvent& event) { _baseBox.hideUnder(event.value); });
    addEventListener(this, REMOVED_FROM_STAGE, this, &FlipPageBoxA::destroy);
}

FlipPageBoxA::~FlipPageBoxA()
{
    // At exit the pool may go first, and its leaves with it.
    if (_flipPool)
        resetFlipPages();
}

void FlipPageBoxA::loadPages()
{
    // A leaf's place in the list is the index of its left spread, which flip() relies on. With a
    // last index of 4, leaves 0 to 3 join spreads 0-1 up to 3-4; a single spread gets none, so
    // begin() refuses every turn.
    for (int index = 0; index < _rezi.lastIndex(); ++index) {
        FlipPage* leaf = _flipPages.emplace_back(_flipPool->getFlipPage());
        leaf->setBookSize(_rezi.size());
        leaf->setPage(index, index + 1, *_rezi.pageAt(index), *_rezi.pageAt(index + 1), FlipPage::onTheRight);
    }
    dispatchEvent(this, FlipPageEvent(FlipPageEvent::FLIP_PAGE_ALL_LOAD_COMPLETE));
}

void FlipPageBoxA::resetFlipPages()
{
    _isTempPage = false;
    for (; !_flipPages.empty(); _flipPages.pop_back()) {
        // The tween holds a reference to the leaf, so it has to end before the pool can hand that
        // leaf out again.
        killTweensOf(_flipPages.back());
        _flipPool->returnFlipPage(_flipPages.back());
    }
    removeChildren(&_flipBox);
    _baseBox.reset();
}

void FlipPageBoxA::flipPageR2L(int current, int next)
{
    flip(forward, current, next);
}

void FlipPageBoxA::flipPageL2R(int previous, int current)
{
    flip(backward, previous, current);
}

void FlipPageBoxA::flipTempPageR2L(int current, int target)
{
    jump(forward, current, target);
}

void FlipPageBoxA::flipTempPageL2R(int target, int current)
{
    jump(backward, target, current);
}

void FlipPageBoxA::setTempPageAngle(qreal angle)
{
    if (_direction == idle)
        _tempFlipPage.setRotationY(std::clamp(angle, FlipPage::onTheRight, FlipPage::onTheLeft));
}

void FlipPageBoxA::flipTempPage()
{
    // The end of a backward turn is the right side and that of a forward turn the left, so a leaf
    // let go at 60 falls to 0 and one at 120 to 180. The running direction stays idle meanwhile.
    if (_direction == idle)
        turn(_tempFlipPage, endOf(_tempFlipPage.rotationY() < FlipPage::upright ? backward : forward),
             &FlipPageBoxA::onTempEnd);
}

// Checks the indices and the running direction before anything changes. A turn may join others of
// its own direction, while a drag, which passes idle, needs all flips and jumps to have ended.
// Success also cancels a landing that is still waiting, so leafing on reports only the last
// spread.
bool FlipPageBoxA::begin(quint32 direction, int left, int right)
{
    if (!hasLeaves() || left < 0 || left >= right || right > _rezi.lastIndex() ||
        (_direction != idle && _direction != direction)) {
        return false;
    }
    clearTimer(_pendingLanding);
    _direction = direction;
    return true;
}

void FlipPageBoxA::flip(quint32 direction, int left, int right)
{
    if (!begin(direction, left, right))
        return;

    // The side that the leaf falls on keeps what it shows, as earlier leaves may be on their way to it.
    const bool wasTempPage = std::exchange(_isTempPage, false);
    // After a temporary turn both halves are set afresh. A drag from 2 to 3 that falls back, for
    // example, leaves the right half of 3 on the base.
    if (direction == backward || wasTempPage)
        _baseBox.showPageL(left);
    if (direction == forward || wasTempPage)
        _baseBox.showPageR(right);

    FlipPage& leaf = *_flipPages.at(size_t(left));
    leaf.setTopLayer(false);
    leaf.setRotationY(startOf(direction));
    leaf.setDirection(direction);
    // At the bottom of the stack, the new leaf stays hidden under earlier ones until it passes the
    // spine.
    addChildAt(&_flipBox, &leaf, 0);
    turn(leaf, endOf(direction), &FlipPageBoxA::onFlipEnd);
}

void FlipPageBoxA::jump(quint32 direction, int left, int right)
{
    if (!begin(direction, left, right))
        return;
    placeTempLeaf(left, right, startOf(direction));
    turn(_tempFlipPage, endOf(direction), &FlipPageBoxA::onTempEnd);
}

void FlipPageBoxA::placeDragLeaf(int left, int right, qreal angle)
{
    if (begin(idle, left, right))
        placeTempLeaf(left, right, angle);
}

void FlipPageBoxA::placeTempLeaf(int left, int right, qreal angle)
{
    // It may still be settling from a drag.
    killTweensOf(&_tempFlipPage);
    _baseBox.showPageL(left);
    _baseBox.showPageR(right);
    // Setting the angle in here also updates which base halves are visible, through the listener
    // set in the constructor.
    _tempFlipPage.setPage(left, right, *_rezi.pageAt(left), *_rezi.pageAt(right), angle);
    _tempFlipPage.setTopLayer(false);
    addChild(&_flipBox, &_tempFlipPage);
}

void FlipPageBoxA::turn(FlipPage& leaf, qreal angle, Completion completion)
{
    tween(this, &leaf, SuperRezi::flipSpeed, {{"rotationY", angle}},
          {.easing = Easing::Linear,
           .onUpdate = [this, &leaf] { raiseIfPastSpine(leaf); },
           .onComplete = [this, &leaf, completion] { (this->*completion)(leaf); }});
}

// A leaf starts beneath those that left before it, and must end on top of them.
void FlipPageBoxA::raiseIfPastSpine(FlipPage& leaf)
{
    if (leaf.topLayer() || !isPastSpine(leaf))
        return;
    leaf.setTopLayer(true);
    addChild(&_flipBox, &leaf);
}

// Hands the face of a leaf that lies flat over to the base, and tells whose half it is.
int FlipPageBoxA::layDown(const FlipPage& leaf)
{
    if (leaf.rotationY() > FlipPage::upright) {
        _baseBox.showPageL(leaf.pageIndexR());
        return leaf.pageIndexR();
    }
    _baseBox.showPageR(leaf.pageIndexL());
    return leaf.pageIndexL();
}

void FlipPageBoxA::onFlipEnd(FlipPage& leaf)
{
    _isTempPage = false;
    const int index = layDown(leaf);
    removeChild(&_flipBox, &leaf);
    // While other leaves are still turning, the direction stays locked and no landing is
    // scheduled; the last leaf down does both.
    if (_flipBox.childItems().isEmpty()) {
        _pendingLanding = setTimeout(this, landingDelay, [this, index] { land(index); });
        _direction = idle;
    }
}

void FlipPageBoxA::onTempEnd(FlipPage& leaf)
{
    _isTempPage = true;
    // A dragged leaf that fell back to its starting side reports -1. This has to come before
    // clear(), which forgets the indices and the direction read here.
    const int index = isPastSpine(leaf) ? layDown(leaf) : -1;
    removeChild(&_flipBox, &leaf);
    leaf.clear();
    _baseBox.showBoth();

    // Whoever hears of the landing may start another turn, or drop the view.
    const QPointer<FlipPageBoxA> self = this;
    land(index);
    // The direction is released only after the event, which carries it. If a listener began
    // another turn, its leaf is in the flip box and the direction must stay.
    if (self && _flipBox.childItems().isEmpty())
        _direction = idle;
}

void FlipPageBoxA::land(int index)
{
    dispatchEvent(this, FlipPageEvent(FlipPageEvent::FLIP_PAGE_COMPLETE, _direction, index));
}

// Runs when the view leaves the stage. The timer and the tweens are stopped first, so that no
// landing is reported afterwards, and loadPages() has to run again before the next turn.
void FlipPageBoxA::destroy()
{
    clearTimer(_pendingLanding);
    killTweensOf(&_tempFlipPage);
    _tempFlipPage.clear();
    _direction = idle;
    resetFlipPages();
    Memory::gc();
}

} // namespace quillo
