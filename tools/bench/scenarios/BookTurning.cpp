#include "bench/FrameTimes.h"
#include "bench/LongBook.h"
#include "bench/Scenario.h"
#include "events/FlipPageEvent.h"

namespace quillo::bench {

namespace {

using Move = void (OpenBook::*)(int);

// Each kind of move gets a view of its own, so that each has a first turn and a first landing.
void measureMoves(const LongBook& book, const QString& label, Move move, std::initializer_list<int> arguments)
{
    const double bareScene = bareSceneFrameTime();
    book.select();
    OpenBook open;
    FrameTimes frames;
    // A flip lies still for a moment before it lands. The capture phase comes before the view's own work.
    const auto onLanding = [&frames](FlipPageEvent& event) {
        if (event.direction == SuperRezi::FLIP_NONE)
            frames.resume();
    };
    addEventListener(descendants<FlipPageBoxA>(&open.view()).at(0), FlipPageEvent::FLIP_PAGE_COMPLETE,
                     &frames, onLanding, Phase::Capture);

    for (const int argument : arguments)
        frames.record([&] { (open.*move)(argument); }, [&] { return open.hasLanded(); });
    frames.report(label, bareScene);
}

void measure()
{
    const LongBook book(300);
    showStage();
    measureMoves(book, "single turns", &OpenBook::leafThrough, {1, 1, 1, 1, 1, 1, -1, -1});
    measureMoves(book, "chained turns", &OpenBook::leafThrough, {15, -10});
    measureMoves(book, "far jumps", &OpenBook::jumpTo, {150, 20, 290, 75, 301, 200, 0, 110});
}

[[maybe_unused]] const bool added =
    addScenario({"book-turning", "frame times of page turns, against a bare scene", measure, true});

} // namespace

} // namespace quillo::bench
