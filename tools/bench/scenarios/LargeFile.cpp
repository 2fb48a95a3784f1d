/*
 * Downloads a file of 1 GiB and checks that the peak memory of this process rises by no more than
 * 32 MiB, which a download that held the whole file in memory could not manage.
 */
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "bench/ServiceProcess.h"

#include <QFileInfo>

namespace quillo::bench {

namespace {

void measure()
{
    constexpr qint64 size = qint64(1) << 30;
    const publishing::Book book{.files = {{"film.mp4", publishing::FileContent::zeros(size)}}};
    const ServiceProcess service({.books = {book}});

    // Forgets earlier peaks, so with 60 MiB before and a peak of 75 the rise is 15.
    resetPeakMemory();
    const double before = memoryMiB();
    const QString folder = service.download(book);
    require(QFileInfo(folder + "film.mp4").size() == size, "The file is not whole");

    report({.label = "Rise in peak memory for a 1 GiB file",
            .value = peakMemoryMiB() - before,
            .unit = "MiB",
            .reference = QStringLiteral("before: %1 MiB").arg(qRound(before)),
            .limit = 32});
}

[[maybe_unused]] const bool added =
    addScenario({"large-file", "the memory that a very large download takes", measure});

} // namespace

} // namespace quillo::bench
