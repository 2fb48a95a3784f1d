/*
 * Turns a press on the skin's track or thumb into a drag that follows the pointer through the
 * stage until a release or the slider's removal from the stage. Each step maps the pointer's place
 * to the value.
 */
#include "controls/Slider.h"

#include "display/Stage.h"

namespace quillo {

Slider::Slider(QQuickItem* parent)
    : SkinHost(parent)
{
    addEventListener(this, PointerEvent::RELEASE, this, &Slider::endDrag);
    addEventListener(this, PointerEvent::RELEASE_OUTSIDE, this, &Slider::endDrag);
    addEventListener(this, REMOVED_FROM_STAGE, this, &Slider::endDrag);
}

void Slider::setValue(qreal value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (std::exchange(_value, value) != value)
        emit valueChanged();
}

void Slider::skinAttached()
{
    addEventListener(part("track"), PointerEvent::PRESS, this, &Slider::beginDrag);
    addEventListener(part("thumb"), PointerEvent::PRESS, this, &Slider::beginDrag);
}

void Slider::beginDrag(PointerEvent& event)
{
    const QQuickItem* thumb = part("thumb");
    // A thumb 20 wide, pressed at 14, gives a grip of 4.
    _grip = event.currentTarget() == thumb ? event.positionIn(thumb).x() - thumb->width() / 2 : 0;
    _isDragging = true;
    // Captured, since a panel may keep the input inside it from bubbling to the stage.
    addEventListener(stage(), PointerEvent::MOVE, this, &Slider::dragTo, Phase::Capture);
    dispatchEvent(this, Event(CHANGE_START));
    dragTo(event);
}

void Slider::dragTo(PointerEvent& event)
{
    if (event.type() == PointerEvent::MOVE)
        stage()->cancelClick();
    const QQuickItem* track = part("track");
    const qreal thumbWidth = part("thumb")->width();
    const qreal before = _value;
    // The thumb's middle travels the track's width less one thumb: with a track of 220, a thumb of
    // 20 and no grip, 60 gives (60 - 10) / 200 = 0.25.
    setValue((event.positionIn(track).x() - _grip - thumbWidth / 2) /
             std::max(track->width() - thumbWidth, 1.0));
    if (!qFuzzyCompare(1 + before, 1 + _value))
        dispatchEvent(this, Event(CHANGE));
}

void Slider::endDrag()
{
    // Ends a drag once, however many of the three events arrive.
    if (!std::exchange(_isDragging, false))
        return;
    removeEventListeners(stage(), this);
    dispatchEvent(this, Event(CHANGE_END));
}

} // namespace quillo
