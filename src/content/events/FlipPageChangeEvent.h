#pragma once

#include "core/Event.h"

namespace quillo {

/// A leaf has been turned about the vertical axis.
class FlipPageChangeEvent : public CopyableEvent<FlipPageChangeEvent> {
public:
    static constexpr EventType CHANGE_ROTATION_Y = "changeRotationY";

    FlipPageChangeEvent(EventType type, double value, bool bubbles = false, bool cancelable = false)
        : CopyableEvent(type, bubbles, cancelable)
        , value(value)
    {
    }

    double value; ///< In degrees.
};

} // namespace quillo
