#pragma once

#include "events/FlatRelayEvent.h"

#include <optional>

namespace quillo {

/// The result of bringing the bookcase, or its listed files, to the device.
class BookCaseServiceEvent : public FlatRelayEvent<BookCaseServiceEvent> {
public:
    static constexpr EventType ALL_COMPLETE = "allComplete";
    static constexpr EventType IO_ERROR = "ioError";
    static constexpr EventType XML_NOT_EXIST = "xmlNotExist";
    static constexpr EventType XML_LOAD_COMPLETE = "xmlLoadComplete";

    struct Outcome {
        quint32 intCountFail; ///< How many listed files are still missing.
    };

    explicit BookCaseServiceEvent(EventType type, std::optional<Outcome> objData = {}, bool bubbles = false,
                                  bool cancelable = false)
        : FlatRelayEvent(type, bubbles, cancelable)
        , objData(objData)
    {
    }

    std::optional<Outcome> objData;
};

} // namespace quillo
