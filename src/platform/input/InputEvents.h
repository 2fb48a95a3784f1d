#pragma once

// What the stage makes of mouse, touch, wheel, trackpad and key input. Any item can be listened on.

#include "core/Events.h"

#include <QQuickItem>

namespace quillo {

/// Input at a place on the stage.
template <typename Derived>
class LocatedEvent : public CopyableEvent<Derived> {
public:
    LocatedEvent(EventType type, QPointF stagePosition, bool bubbles = true)
        : CopyableEvent<Derived>(type, bubbles)
        , stagePosition(stagePosition)
    {
    }

    QPointF positionIn(const QQuickItem* item) const { return item->mapFromScene(stagePosition); }

    QPointF stagePosition;
};

/// The mouse with its left button, or the first finger. Stopping a PRESS also keeps the whole press from a
/// stock item (a list, a text entry, a web view) beneath it.
class PointerEvent : public LocatedEvent<PointerEvent> {
public:
    // These bubble from the item under the pointer.
    static constexpr EventType PRESS = "mouseDown";
    static constexpr EventType MOVE = "mouseMove";
    static constexpr EventType RELEASE = "mouseUp";
    /// Bubbles from the innermost item that was under both the press and its release. A press that has
    /// scrolled a list, swiped or pinched makes no click.
    static constexpr EventType CLICK = "click";
    /// Takes the place of the second CLICK inside a node with `doubleClickEnabled`.
    static constexpr EventType DOUBLE_CLICK = "doubleClick";

    // These go to each item concerned, ancestors included, and do not bubble. A finger rolls over with its
    // press and out with its release.
    static constexpr EventType ROLL_OVER = "rollOver";
    static constexpr EventType ROLL_OUT = "rollOut";
    static constexpr EventType RELEASE_OUTSIDE = "releaseOutside";

    using LocatedEvent::LocatedEvent;
};

class WheelEvent : public LocatedEvent<WheelEvent> {
public:
    static constexpr EventType WHEEL = "mouseWheel";

    WheelEvent(QPointF stagePosition, int delta)
        : LocatedEvent(WHEEL, stagePosition)
        , delta(delta)
    {
    }

    int delta; ///< In lines, three to a notch; positive away from the user; never 0.
};

/// A quick stroke of one finger. Bubbles from the item where it began, just before the finger's RELEASE.
class SwipeEvent : public LocatedEvent<SwipeEvent> {
public:
    static constexpr EventType SWIPE = "gestureSwipe";

    SwipeEvent(QPointF stagePosition, int offsetX, int offsetY)
        : LocatedEvent(SWIPE, stagePosition)
        , offsetX(offsetX)
        , offsetY(offsetY)
    {
    }

    int offsetX; ///< 1 to the right, -1 to the left, 0 for a vertical swipe.
    int offsetY; ///< 1 downwards, -1 upwards, 0 for a horizontal swipe.
};

/// One step of a pinch, at the point between the fingers. Bubbles from the item where the pinch began.
class ZoomEvent : public LocatedEvent<ZoomEvent> {
public:
    static constexpr EventType ZOOM = "gestureZoom";

    enum class Step { Begin, Update, End };

    ZoomEvent(QPointF stagePosition, Step step, qreal scale = 1)
        : LocatedEvent(ZOOM, stagePosition)
        , step(step)
        , scale(scale)
    {
    }

    Step step;
    qreal scale; ///< The change since the previous step, as a factor.
};

/// A key has been let go; auto-repeat sends none. Bubbles from the item with the focus, or the stage.
class KeyEvent : public CopyableEvent<KeyEvent> {
public:
    static constexpr EventType KEY_UP = "keyUp";

    explicit KeyEvent(Qt::Key key)
        : CopyableEvent(KEY_UP, true)
        , key(key)
    {
    }

    Qt::Key key;
};

} // namespace quillo
