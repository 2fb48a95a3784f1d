/*
 * Races an HttpRequest against a deadline to learn whether a URL answers. Whichever outcome comes
 * first ends in report().
 */
#include "core/Reachability.h"

#include "core/Events.h"

namespace quillo {

Reachability::Reachability(QUrl url, QObject* parent)
    : QObject(parent)
    , _url(std::move(url))
{
    addEventListener(&_request, HttpRequest::COMPLETE, this, [this] { report(true); });
    addEventListener(&_request, IOErrorEvent::IO_ERROR, this, [this] { report(false); });
}

void Reachability::probe()
{
    clearTimer(_deadline);
    _deadline = setTimeout(this, 3s, [this] { report(false); });
    _request.get(_url);
}

void Reachability::report(bool reachable)
{
    // The rivals are stopped before the event goes out, so a listener may call probe() again at
    // once.
    clearTimer(_deadline);
    _request.close();
    _reachable = reachable;
    dispatchEvent(this, Event(STATUS));
}

} // namespace quillo
