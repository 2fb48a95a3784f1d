#pragma once

#include "core/Event.h"

namespace quillo {

/// Something had to be fetched, and the content service could not be reached.
class NetEvent : public CopyableEvent<NetEvent> {
public:
    static constexpr EventType NET_CONNECT_FAIL = "netConnectFail";

    using CopyableEvent::CopyableEvent;
};

} // namespace quillo
