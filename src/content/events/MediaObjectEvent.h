#pragma once

#include "core/Event.h"

#include <variant>

namespace quillo {

class BasicMedia;
class VoCollectionItem;

/// What a media object, or the tile of a collected item, reports about loading and being tapped.
class MediaObjectEvent : public CopyableEvent<MediaObjectEvent> {
public:
    static constexpr EventType MEDIA_LOAD_COMPLETE = "mediaLoadComplete";
    static constexpr EventType FAIL_MEDIA = "failMedia";
    static constexpr EventType MEDIA_CLICK = "mediaClick";
    static constexpr EventType MEDIA_DOUBLE_CLICK = "mediaDoubleClick";
    static constexpr EventType MEDIA_MULTI_STATES_CLICK = "mediaMultiStatesClick";
    static constexpr EventType MEDIA_OBJECT_REMOVE = "mediaObjectRemove";

    /// Which multi-state item of the spread is to show which state.
    struct StateSwitch {
        QString multObjItemDBID;
        QString multObjSubItemDBID;
    };
    using Data = std::variant<std::monostate, std::shared_ptr<VoCollectionItem>, StateSwitch>;

    explicit MediaObjectEvent(EventType type, BasicMedia* mediaObject = nullptr, Data objData = {},
                              bool bubbles = false)
        : CopyableEvent(type, bubbles)
        , mediaObject(mediaObject)
        , objData(std::move(objData))
    {
    }

    BasicMedia* mediaObject; ///< Null when a tile is the sender.
    Data objData;
};

} // namespace quillo
