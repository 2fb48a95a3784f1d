#pragma once

#include "input/InputEvents.h"

namespace quillo {

/// Keeps the events of `type` that arise in `item` from its ancestors and the stage. The book turns its pages
/// on the swipes and the arrow keys that reach the stage, even when it is out of sight.
inline void confine(QQuickItem* item, EventType type)
{
    addEventListener(item, type, item, [](Event& event) { event.stopPropagation(); });
}

} // namespace quillo
