#pragma once

#include "core/Event.h"

namespace quillo {

/// The web panel or the detail viewer asks to be taken away.
class PanelEvent : public CopyableEvent<PanelEvent> {
public:
    static constexpr EventType CLOSE = "close";

    using CopyableEvent::CopyableEvent;
};

} // namespace quillo
