#pragma once

#include "core/Event.h"

namespace quillo {

/// Sends the notifications that concern the application as a whole.
class LifeCycle : public QObject {
public:
    /// Sent once, however the application ends: by exit(), a closed window or a termination signal.
    static constexpr EventType EXITING = "exiting";
    static constexpr EventType NETWORK_CHANGE = "networkChange";
    /// The application has come to the foreground, or has left it.
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";

    static LifeCycle& instance();

    /// Sends EXITING and leaves the event loop.
    void exit();

    /// Turns SIGTERM, SIGINT and SIGHUP into exit().
    void exitOnTermination();
    /// Starts sending NETWORK_CHANGE, on systems that can tell.
    void watchNetwork();

private:
    LifeCycle();

    void announceExit();

    bool _exiting = false;
};

} // namespace quillo
