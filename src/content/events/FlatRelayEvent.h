#pragma once

#include "core/Event.h"

namespace quillo {

/// Like CopyableEvent, but what a relay sends keeps only the type and the payload: it never bubbles.
template <typename Derived>
class FlatRelayEvent : public Event {
public:
    using Event::Event;

    std::unique_ptr<Event> clone() const override
    {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->clearFlags();
        return copy;
    }
};

} // namespace quillo
