/*
 * Times how long a book of 300 spreads takes to become ready, as the best of three rounds, and
 * judges it against the decoding of one spread. The book opened last then stays open, and the
 * frames drawn while nothing moves are counted.
 */
#include "bench/FrameTimes.h"
#include "bench/LongBook.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "display/Stage.h"
#include "pictures/PictureCache.h"

#include <QDeadlineTimer>

#include <atomic>

namespace quillo::bench {

namespace {

constexpr double waitBeforeLeaves = 500;

void letPass(Duration time)
{
    runUntil([deadline = QDeadlineTimer(time)] { return deadline.hasExpired(); });
}

void measure()
{
    const LongBook book(300);
    showStage();

    double opening = qInf();
    double decoding = qInf();
    std::optional<OpenBook> open;
    for (int round = 0; round < 3; ++round) {
        open.reset();
        // Or the bitmaps of the last round would make this one cheaper than a first opening.
        PictureCache::instance().waitForWorkers();
        // Works only after the old view is gone and the workers are done, since until then
        // pictures may still be in use.
        PictureCache::instance().releaseUnused();
        book.select();
        decoding = std::min(decoding, book.decodingTime());
        opening = std::min(opening, millisecondsFor([&] { open.emplace(); }) - waitBeforeLeaves);
    }
    report({.label = "300 spreads to ready, less the fixed wait",
            .value = opening,
            .unit = "ms",
            .reference = QStringLiteral("decoding one spread: %1 ms").arg(qRound(decoding)),
            .limit = 8 * decoding});

    open->leafThrough(1);
    runUntil([&] { return open->hasLanded(); });
    letPass(500ms);
    std::atomic<int> frames = 0;
    // Declared after the count, so it is destroyed first and the connection ends before the count
    // does. The signal may come from the render thread, hence the direct connection and the
    // atomic.
    const QObject counter;
    QObject::connect(
        stage()->window(), &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; },
        Qt::DirectConnection);
    letPass(2s);
    report({.label = "drawn in 2 s on a still spread", .value = double(frames), .unit = "frames"});
}

[[maybe_unused]] const bool added =
    addScenario({"book-opening", "opening a long book, and resting on a spread", measure, true});

} // namespace

} // namespace quillo::bench
