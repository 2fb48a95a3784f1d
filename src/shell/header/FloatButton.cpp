/*
 * Moves a button between the reader's hand and the edges of the stage. _pressOrigin is set from
 * press to release, _snapTarget while the button slides to an edge, and _stageSize holds the last
 * size that was not empty. A release leads to moveToEdge(), and comeToRest() then fixes the exact
 * place, stores it and fades the button. A press or a resize can cut the slide short, so both deal
 * with the target and its tween first.
 */
#include "header/FloatButton.h"

#include "core/Tween.h"
#include "display/Stage.h"
#include "events/FloatMenuEvent.h"
#include "input/InputEvents.h"

namespace quillo {

namespace {

constexpr qreal baseSize = 85;
constexpr qreal baseTapTolerance = 10;
constexpr qreal bottomSnapReach = 200;
constexpr qreal firstGapBelow = 100;
constexpr qreal restingOpacity = 0.5;

constexpr Duration snapTime = 800ms;
constexpr Duration fadeDelay = 500ms;
constexpr Duration fadeTime = 500ms;

// Positions are sums of scaled lengths, which miss an exact limit by a rounding error.
constexpr qreal slack = 1e-6;

bool isAt(qreal coordinate, qreal edge)
{
    return std::abs(coordinate - edge) < slack;
}

} // namespace

FloatButton::FloatButton(qreal topZone, qreal factor)
    : PictureButton("assets/graphics2/IconFloatButton", "選單", baseSize * factor, baseSize * factor)
    , _topZone(topZone)
    , _distance(baseTapTolerance * factor)
    , _so(Store::open("FloatButtonPosition"))
{
    setOpacity(restingOpacity);
    addEventListener(this, CREATION_COMPLETE, this, &FloatButton::onFirstArrival);
}

void FloatButton::onFirstArrival()
{
    // Called directly because the stage already has a size and need not send RESIZE. With
    // _stageSize still empty, it takes the stored position.
    onStageResize();

    addEventListener(this, PointerEvent::PRESS, this, &FloatButton::onPress);
    addEventListener(this, PointerEvent::RELEASE_OUTSIDE, this, &FloatButton::onRelease);
    // Flinging the button aside must not also turn a page.
    addEventListener(this, SwipeEvent::SWIPE, this, [](Event& swipe) { swipe.stopPropagation(); });
    addEventListener(stage(), PointerEvent::RELEASE, this, &FloatButton::onRelease);
    addEventListener(stage(), RESIZE, this, &FloatButton::onStageResize);
    addEventListener(this, REMOVED_FROM_STAGE, this, [this] {
        stage()->stopDrag(this);
        removeEventListeners(stage(), this);
        removeEventListeners(this, this);
    });
}

void FloatButton::takeStoredPosition()
{
    // Without a stored position the button starts at the right edge, 100 above the corner. On a
    // stage of 800 by 600, a button of 85 has its corner at (715, 515) and starts at (715, 415).
    const QPointF corner = farCorner(_stageSize);
    // The position may stem from a larger window or another screen.
    setPosition(insideStage(
        {_so.value("posX").toDouble(corner.x()), _so.value("posY").toDouble(corner.y() - firstGapBelow)}));
}

void FloatButton::storePosition()
{
    _so.setValue("posX", x());
    _so.setValue("posY", y());
}

void FloatButton::onPress()
{
    _pressOrigin = position();
    _snapTarget.reset();
    // A slide or fade still running would pull against the drag and dim the button in the reader's
    // hand.
    killTweensOf(this);
    setOpacity(1);
    stage()->startDrag(this);
}

void FloatButton::onRelease()
{
    stage()->stopDrag(this);
    // Releases are heard from the button and from the whole stage, so one may come twice or belong
    // to a press elsewhere. Emptying the origin lets one release count per press.
    const auto origin = std::exchange(_pressOrigin, std::nullopt);
    if (!origin)
        return;

    const QPointF moved = position() - *origin;
    // The larger of the two distances decides. With a factor of 1, a move of (8, -9) is still a
    // tap, while (3, 14) is a drag.
    if (std::max(std::abs(moved.x()), std::abs(moved.y())) <= _distance + slack)
        dispatchEvent(this, FloatMenuEvent(FloatMenuEvent::FLOAT_BUTTON_RELEASE));
    // A tap needs this too, as the press may have stopped a slide and has made the button opaque.
    moveToEdge();
}

void FloatButton::moveToEdge()
{
    const QPointF corner = farCorner(_stageSize);
    const qreal bottomGap = std::abs(corner.y() - y());
    const qreal leftGap = std::abs(x());
    const qreal rightGap = std::abs(corner.x() - x());

    // The bottom wins only within 200 and when nearer than both sides. With the corner at (715,
    // 515), a button at (300, 400) has gaps of 115 below, 300 left and 415 right, and goes to
    // (300, 515). At (60, 400) the left gap of 60 is smaller, and it goes to x 0.
    const bool toBottom = bottomGap <= bottomSnapReach && bottomGap < std::min(leftGap, rightGap);
    const QPointF onSide(leftGap <= rightGap ? 0 : corner.x(), std::max(y(), _topZone));
    _snapTarget = insideStage(toBottom ? QPointF(x(), corner.y()) : onSide);
    tween(this, this, snapTime, {{"x", _snapTarget->x()}, {"y", _snapTarget->y()}},
          {.onComplete = [this] { comeToRest(); }});
}

void FloatButton::comeToRest()
{
    killTweensOf(this);
    // A resize can call this in mid-slide, so the position is set outright. _snapTarget must hold
    // a value here.
    setPosition(*std::exchange(_snapTarget, std::nullopt));
    storePosition();
    tween(this, this, fadeTime, {{"opacity", restingOpacity}}, {.delay = fadeDelay});
}

void FloatButton::onStageResize()
{
    // An empty size must not be kept, or the next resize would look like the first and load the
    // stored position.
    if (stage()->size().isEmpty())
        return;
    // A snap that went on would end on an edge that is no longer there.
    if (_snapTarget)
        comeToRest();

    const QSizeF before = std::exchange(_stageSize, stage()->size());
    if (before.isEmpty()) {
        takeStoredPosition();
    } else {
        // The button itself does not scale, so the proportion misses the right and bottom edges.
        // When the width goes from 800 to 1600, an 85 wide button at x 715 comes to 1430, but the
        // right edge is at 1515.
        QPointF moved(x() * _stageSize.width() / before.width(), y() * _stageSize.height() / before.height());
        // On the left and top edges the proportion alone keeps the button where it is.
        if (isAt(x(), farCorner(before).x()) && !isAt(x(), 0))
            moved.setX(farCorner(_stageSize).x());
        else if (!isAt(x(), 0) && !isAt(y(), 0))
            moved.setY(farCorner(_stageSize).y());
        setPosition(insideStage(moved));
    }
    storePosition();
}

QPointF FloatButton::farCorner(const QSizeF& stageSize) const
{
    return {stageSize.width() - width(), stageSize.height() - height()};
}

QPointF FloatButton::insideStage(const QPointF& position) const
{
    const QPointF corner = farCorner(_stageSize);
    // The upper limit is applied last and wins on a stage smaller than the button: 60 wide with a
    // button of 85 gives x -25. std::clamp would not allow such crossed limits.
    return {std::min(std::max(position.x(), 0.0), corner.x()),
            std::min(std::max(position.y(), 0.0), corner.y())};
}

} // namespace quillo
