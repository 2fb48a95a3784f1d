/*
 * Carries a category, or none, with news about it. The clone that a relay sends shares the same
 * record.
 */
#pragma once

#include "events/FlatRelayEvent.h"

namespace quillo {

// A shared_ptr can hold an incomplete type; code that reads the record needs its header.
class VoBookCategoryInfo;

/// A category has been chosen, or its covers have settled.
class BookCatEvent : public FlatRelayEvent<BookCatEvent> {
public:
    static constexpr EventType CATEGORY_CHANGED = "categoryChanged";
    static constexpr EventType BOOK_COVER_LOAD_COMPLETE = "bookCoverLoadComplete";

    explicit BookCatEvent(EventType type, std::shared_ptr<VoBookCategoryInfo> cateInfo = {},
                          bool bubbles = false, bool cancelable = false)
        : FlatRelayEvent(type, bubbles, cancelable)
        , cateInfo(std::move(cateInfo))
    {
    }

    std::shared_ptr<VoBookCategoryInfo> cateInfo;
};

} // namespace quillo
