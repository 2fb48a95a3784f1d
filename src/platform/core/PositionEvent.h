#pragma once

#include "core/Event.h"

namespace quillo {

/// A fix of the location sensor, in degrees.
class PositionEvent : public CopyableEvent<PositionEvent> {
public:
    static constexpr EventType UPDATE = "update";

    PositionEvent(double longitude, double latitude)
        : CopyableEvent(UPDATE)
        , longitude(longitude)
        , latitude(latitude)
    {
    }

    double longitude;
    double latitude;
};

} // namespace quillo
