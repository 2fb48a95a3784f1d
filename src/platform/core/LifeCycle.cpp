/*
 * Turns the end of the application and changes of its network into events. Whether the end begins
 * with exit(), Qt's aboutToQuit or a termination signal, it passes through announceExit(), whose
 * flag lets one EXITING out.
 */
#include "core/LifeCycle.h"

#include "core/Events.h"
#include "core/ProcessWide.h"

#include <QNetworkInformation>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quillo {

LifeCycle& LifeCycle::instance()
{
    return processWide<LifeCycle>([] { return new LifeCycle; });
}

LifeCycle::LifeCycle()
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &LifeCycle::announceExit);
}

void LifeCycle::exit()
{
    // Listeners run before the loop is told to stop. The aboutToQuit that may follow finds the
    // flag set and sends nothing.
    announceExit();
    QCoreApplication::exit();
}

void LifeCycle::exitOnTermination()
{
#ifdef Q_OS_UNIX
    // A signal handler may do next to nothing, so it only wakes the event loop through a pipe.
    static int ends[2];
    // The pipe must exist before the handlers are installed below. Its ends are static because a
    // handler given to std::signal cannot capture anything.
    if (pipe(ends) != 0)
        return;
    for (const int end : ends)
        fcntl(end, F_SETFD, FD_CLOEXEC);

    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        // The byte is not read, so the pipe stays readable and an enabled notifier would fire
        // again and again.
        notifier->setEnabled(false);
        exit();
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { [[maybe_unused]] const auto written = write(ends[1], "x", 1); });
#endif
}

void LifeCycle::watchNetwork()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const auto announce = [this] { dispatchEvent(this, Event(NETWORK_CHANGE)); };
    const QNetworkInformation* network = QNetworkInformation::instance();
    connect(network, &QNetworkInformation::reachabilityChanged, this, announce);
    connect(network, &QNetworkInformation::transportMediumChanged, this, announce);
}

void LifeCycle::announceExit()
{
    // The flag is set before the dispatch, so a listener that calls exit() causes no second event.
    if (!std::exchange(_exiting, true))
        dispatchEvent(this, Event(EXITING));
}

} // namespace quillo
