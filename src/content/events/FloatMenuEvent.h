#pragma once

#include "core/Event.h"

namespace quillo {

/// The floating button has been tapped rather than dragged.
class FloatMenuEvent : public CopyableEvent<FloatMenuEvent> {
public:
    static constexpr EventType FLOAT_BUTTON_RELEASE = "floatButtonRelease";

    using CopyableEvent::CopyableEvent;
};

} // namespace quillo
