/*
 * Checks that memory follows what is on show and not the length of the book. It compares the peak
 * of reading 100 spreads of a long book with that of a whole short one, then the memory left after
 * 20 visits with that left after two.
 */
#include "bench/FrameTimes.h"
#include "bench/LongBook.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "pictures/PictureCache.h"
#include "utils/Memory.h"

namespace quillo::bench {

namespace {

constexpr int pagesAtATime = 5;
constexpr double mostMiB = 400;
// What the allocator and the graphics driver keep varies a little from one moment to the next.
constexpr double noiseMiB = 8;

void read(const LongBook& book, int spreads)
{
    book.select();
    OpenBook open;
    while (open.view().pageIndex() < spreads) {
        // Through 100 spreads this makes moves of five, while a visit of one spread turns a single
        // page.
        open.leafThrough(std::min(pagesAtATime, spreads));
        runUntil([&] { return open.hasLanded(); });
    }
}

double peakOfReading(const LongBook& book, int spreads)
{
    Memory::gc();
    resetPeakMemory();
    read(book, spreads);
    return peakMemoryMiB();
}

double memoryAfterVisits(const LongBook& book, int visits)
{
    for (int visit = 0; visit < visits; ++visit)
        read(book, 1);
    // Pictures still being made would otherwise be counted, or missed, by chance.
    PictureCache::instance().waitForWorkers();
    Memory::gc();
    return memoryMiB();
}

void measure()
{
    const LongBook shortBook(30);
    const LongBook longBook(300);
    showStage();

    const double shortPeak = peakOfReading(shortBook, 30);
    // The lower limit holds: a short peak of 300 MiB allows 345, one of 360 allows 400 and not
    // 414.
    report({.label = "peak, through 100 of 300 spreads",
            .value = peakOfReading(longBook, 100),
            .unit = "MiB",
            .reference = QStringLiteral("through a book of 30: %1 MiB").arg(qRound(shortPeak)),
            .limit = std::min(mostMiB, 1.15 * shortPeak)});

    // Two visits first, so that what is set up once and kept does not count as growth.
    const double before = memoryAfterVisits(longBook, 2);
    report({.label = "after opening and closing it 20 times",
            .value = memoryAfterVisits(longBook, 20),
            .unit = "MiB",
            .reference = QStringLiteral("before: %1 MiB").arg(qRound(before)),
            .limit = before + noiseMiB});
}

[[maybe_unused]] const bool added =
    addScenario({"book-memory", "reading a long book, against a short one", measure, true});

} // namespace

} // namespace quillo::bench
