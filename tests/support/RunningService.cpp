/*
 * Runs a sample service in the test's storage folder and points the edition at it. Going online or
 * offline starts or stops the server, then has UrlMonitor find out through probe().
 */
#include "support/RunningService.h"

#include "core/Storage.h"
#include "publishing/Publisher.h"
#include "services/UrlMonitor.h"
#include "settings/CaseSettings.h"
#include "support/TestSupport.h"

#include <QDir>

namespace quillo::test {

RunningService::RunningService(const QString& infoPath)
    : SampleService(Storage::instance().directory() + "/service")
{
    QDir().mkpath(folder());
    EXPECT_TRUE(start()) << errorString().toStdString();
    // Comes after start(), as the address includes the port that the service was given.
    CaseSettings::getInstance().setEdition(
        {.bookCaseID = publishing::Bookcase().id,
         .rootUrl = rootUrl(),
         .infoUrl = infoPath.isEmpty() ? QString() : rootUrl() + infoPath});
}

void RunningService::publish(const publishing::Bookcase& bookcase)
{
    publishing::publish(bookcase, folder());
}

void RunningService::goOnline()
{
    EXPECT_TRUE(start());
    probe(true);
}

void RunningService::goOffline()
{
    stop();
    probe(false);
}

QStringList RunningService::takeCalls(const QString& pattern)
{
    QStringList calls;
    const QList<ServiceRequest> received = requests(pattern);
    for (const ServiceRequest& request : received)
        calls.append(QString::fromLatin1(request.target).section(u'/', -1));
    clearRequests();
    return calls;
}

void RunningService::probe(bool expected)
{
    UrlMonitor& monitor = UrlMonitor::getInstance();
    // The monitor may already hold the expected answer, so its own transfer must end as well.
    // Transfers that were running before are not waited for.
    const int otherTransfers = HttpRequest::runningCount();
    monitor.start();
    EXPECT_TRUE(waitUntil(
        [&] { return HttpRequest::runningCount() <= otherTransfers && monitor.available() == expected; }));
    // Removes the probe's own requests from the log.
    clearRequests();
}

} // namespace quillo::test
