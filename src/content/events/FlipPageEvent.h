#pragma once

#include "core/Event.h"

namespace quillo {

/// The flip layer, or one of its leaves, is ready or has finished a flip.
class FlipPageEvent : public CopyableEvent<FlipPageEvent> {
public:
    static constexpr EventType FLIP_PAGE_LOAD_COMPLETE = "flipPageLoadComplete";
    static constexpr EventType FLIP_PAGE_ALL_LOAD_COMPLETE = "flipPageAllLoadComplete";
    static constexpr EventType FLIP_PAGE_COMPLETE = "flipPageComplete";

    explicit FlipPageEvent(EventType type, quint32 direction = 0, int newPageIndex = 0, bool bubbles = false,
                           bool cancelable = false)
        : CopyableEvent(type, bubbles, cancelable)
        , direction(direction)
        , newPageIndex(newPageIndex)
    {
    }

    quint32 direction;
    int newPageIndex; ///< The spread now shown, or -1 when the leaf fell back.
};

} // namespace quillo
