/*
 * Tells listeners by its type alone which command was given, as it has no payload of its own. A
 * further command needs only another constant, with a value that differs from those here, or
 * listeners could not tell the two apart.
 */
#pragma once

#include "core/Event.h"

namespace quillo {

/// A command of the header or of one of its menus.
class MenuEvent : public CopyableEvent<MenuEvent> {
public:
    static constexpr EventType BACK_TO_BOOKCASE_CLICK = "backToBookCaseClick";
    static constexpr EventType COVER_CLICK = "coverClick";
    static constexpr EventType INDEX_CLICK = "indexClick";
    static constexpr EventType TOPIC_CLICK = "topicClick";
    static constexpr EventType INFO_CLICK = "infoClick";
    static constexpr EventType OPEN_COLLECTION_CLICK = "openCollectionClick";
    static constexpr EventType EXIT_APP_CLICK = "exitAppClick";
    static constexpr EventType MIN_APP_CLICK = "minAppClick";
    static constexpr EventType MAX_APP_CLICK = "maxAppClick";
    static constexpr EventType CLOSE_COLLECTION_CLICK = "closeCollectionClick";

    using CopyableEvent::CopyableEvent;
};

} // namespace quillo
