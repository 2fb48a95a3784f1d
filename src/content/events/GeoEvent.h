#pragma once

#include "core/Event.h"
#include "utils/NoPosition.h"

namespace quillo {

/// The radius of the geographic search has changed.
class GeoEvent : public CopyableEvent<GeoEvent> {
public:
    static constexpr EventType RADIUS_CHANGE = "radiusChange";

    GeoEvent(EventType type, double radius, double longitude = noPosition, double latitude = noPosition,
             bool bubbles = false, bool cancelable = false)
        : CopyableEvent(type, bubbles, cancelable)
        , radius(radius)
        , longitude(longitude)
        , latitude(latitude)
    {
    }

    double radius; ///< In metres.
    double longitude;
    double latitude;
};

} // namespace quillo
