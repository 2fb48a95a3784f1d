#pragma once

#include "publishing/Publication.h"
#include "service/SampleService.h"

namespace quillo::test {

/// A sample service on a free port and an empty folder, with the edition pointed at it. Make it before
/// anything reads the edition. The reader believes it unreachable until it has been probed, by the shell or
/// by goOnline().
class RunningService : public SampleService {
public:
    /// `infoPath`, such as "/info.html", gives the edition an information page on this service.
    explicit RunningService(const QString& infoPath = {});

    void publish(const publishing::Bookcase& bookcase);

    /// Each waits until UrlMonitor knows, and leaves the log of requests empty.
    void goOnline();
    void goOffline();

    /// The matching requests so far as "Program.aspx?query", still encoded. The log then starts afresh.
    QStringList takeCalls(const QString& pattern = {});

private:
    void probe(bool expected);
};

} // namespace quillo::test
