#pragma once

#include "core/Event.h"

namespace quillo {

/// A transfer or a load has failed.
class IOErrorEvent : public CopyableEvent<IOErrorEvent> {
public:
    static constexpr EventType IO_ERROR = "ioError";

    enum class Cause {
        NoAnswer, ///< No connection, a lost or stalled one, or a body that was cut short.
        Refused,  ///< The server said no, or what was asked for is not acceptable.
        Storage,  ///< A local file could not be read or written.
    };

    explicit IOErrorEvent(Cause cause)
        : CopyableEvent(IO_ERROR)
        , cause(cause)
    {
    }

    Cause cause;
};

} // namespace quillo
