/*
 * Reports a chosen box by position and by record. A sender that gives neither leaves the index at
 * -1, which is no position, and the record null.
 */
#pragma once

#include "events/FlatRelayEvent.h"

namespace quillo {

class VoCollectionCat;

/// A box of the collections has been chosen.
class CollectionEvent : public FlatRelayEvent<CollectionEvent> {
public:
    static constexpr EventType CAT_CHANGED = "catChanged";

    explicit CollectionEvent(EventType type, int index = -1, std::shared_ptr<VoCollectionCat> catData = {},
                             bool bubbles = false, bool cancelable = false)
        : FlatRelayEvent(type, bubbles, cancelable)
        , index(index)
        , catData(std::move(catData))
    {
    }

    int index;
    std::shared_ptr<VoCollectionCat> catData;
};

} // namespace quillo
