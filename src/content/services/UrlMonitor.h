#pragma once

#include "core/Reachability.h"

namespace quillo {

/// Says whether the content service can be reached. It probes on start() and on every change of network,
/// never periodically.
class UrlMonitor : public QObject {
public:
    /// Sent after each probe while listen() is true.
    static constexpr EventType STATUS = Reachability::STATUS;

    static UrlMonitor& getInstance();

    void start() { _probe.probe(); }
    /// The verdict of the last probe; false until the first has ended.
    bool available() const { return _probe.isReachable(); }

    bool listen() const { return _listen; }
    void setListen(bool listen) { _listen = listen; }

private:
    UrlMonitor();

    Reachability _probe;
    bool _listen = false;
};

} // namespace quillo
