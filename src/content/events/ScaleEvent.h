#pragma once

#include "core/Event.h"

namespace quillo {

/// The display scale of the book has been set.
class ScaleEvent : public CopyableEvent<ScaleEvent> {
public:
    static constexpr EventType CHANGE_SCALE = "changeScale";

    ScaleEvent(EventType type, double scale, bool bubbles = false, bool cancelable = false)
        : CopyableEvent(type, bubbles, cancelable)
        , scale(scale)
    {
    }

    double scale;
};

} // namespace quillo
