#pragma once

#include "core/HttpRequest.h"

namespace quillo {

/// Tells whether one address answers. Each probe ends in one STATUS event.
class Reachability : public QObject {
public:
    static constexpr EventType STATUS = "status";

    explicit Reachability(QUrl url, QObject* parent = nullptr);

    /// Starts a probe, in place of one that is still running.
    void probe();
    /// Whether the last probe got a 2xx answer within three seconds; false before the first has ended.
    bool isReachable() const { return _reachable; }

private:
    void report(bool reachable);

    QUrl _url;
    HttpRequest _request;
    TimerId _deadline = 0;
    bool _reachable = false;
};

} // namespace quillo
