#pragma once

#include "core/Event.h"

namespace quillo {

/// What a question of the message panel was about, which comes back with the answer.
struct PromptArguments {
    bool latestVersion = false;
    bool clearBook = false;
    bool clearSnapshot = false;

    bool operator==(const PromptArguments&) const = default;
};

/// A button of the message panel has been pressed, or has closed it.
class PopPanelEvent : public CopyableEvent<PopPanelEvent> {
public:
    static constexpr EventType OK = "ok";
    static constexpr EventType NO = "no";
    static constexpr EventType CANCEL = "cancel";
    static constexpr EventType CLOSE = "close";

    explicit PopPanelEvent(EventType type, PromptArguments argData = {})
        : CopyableEvent(type)
        , argData(argData)
    {
    }

    PromptArguments argData;
};

} // namespace quillo
