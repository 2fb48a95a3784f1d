/*
 * Probes one address of the content service, again whenever the network changes, and passes the
 * probe's status on while listening is switched on.
 */
#include "services/UrlMonitor.h"

#include "core/Events.h"
#include "core/LifeCycle.h"
#include "core/ProcessWide.h"
#include "settings/Settings.h"

namespace quillo {

UrlMonitor& UrlMonitor::getInstance()
{
    return processWide<UrlMonitor>([] { return new UrlMonitor; });
}

// The address is put together once, so a root URL that is set later does not reach the probe.
UrlMonitor::UrlMonitor()
    : _probe(QUrl(Settings::getInstance().wsUrl() + "/dispAppUpdate/Ledrin/update.xml"))
{
    addEventListener(&LifeCycle::instance(), LifeCycle::NETWORK_CHANGE, this, &UrlMonitor::start);
    addEventListener(&_probe, Reachability::STATUS, this, [this](Event& event) {
        if (_listen)
            dispatchEvent(this, event);
    });
}

} // namespace quillo
