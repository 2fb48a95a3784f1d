#pragma once

#include "core/Event.h"

namespace quillo {

/// A cover of the bookcase has loaded, has failed to, or has been tapped.
class BookCoverEvent : public CopyableEvent<BookCoverEvent> {
public:
    static constexpr EventType LOAD_COMPLETE = "loadComplete";
    static constexpr EventType LOAD_ERROR = "loadError";
    static constexpr EventType BOOKCOVER_CLICK = "bookcoverClick";

    explicit BookCoverEvent(EventType type)
        : CopyableEvent(type)
    {
    }
};

} // namespace quillo
