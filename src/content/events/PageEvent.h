/*
 * Carries reports about spreads and requests to jump. All the types share one payload, in which
 * the page is null and both strings are empty unless the sender fills them.
 */
#pragma once

#include "events/FlatRelayEvent.h"

namespace quillo {

class Page;

/// What a spread or the book view reports about loading, turning and jumping within the book.
class PageEvent : public FlatRelayEvent<PageEvent> {
public:
    static constexpr EventType PAGE_SNAPSHOT_LOAD_COMPLETE = "pageSnapshotLoadComplete";
    static constexpr EventType JUMP_TO_PAGE = "jumpToPage";
    static constexpr EventType TURN_PAGE_COVER = "turnPageCover";
    static constexpr EventType TURN_PAGE_BACKCOVER = "turnPageBackCover";
    static constexpr EventType TURN_PAGE_NORMAL = "turnPageNormal";
    static constexpr EventType PAGE_FLIPPING = "pageFlipping";

    explicit PageEvent(EventType type, Page* page = nullptr, QString targetPageDBID = {},
                       QString targetPagePart = {}, bool bubbles = false, bool cancelable = false)
        : FlatRelayEvent(type, bubbles, cancelable)
        , page(page)
        , targetPageDBID(std::move(targetPageDBID))
        , targetPagePart(std::move(targetPagePart))
    {
    }

    // Not owned: the event keeps no page alive, so a listener must not hold this pointer beyond
    // the page's life.
    Page* page;
    QString targetPageDBID;
    QString targetPagePart;
};

} // namespace quillo
