/*
 * Records the frame times of a shelf of 20 covers while it moves by one book, by many, and when it
 * is refreshed. Each recording lasts until the box reports its covers as loaded, and all go into
 * one report.
 */
#include "bench/FrameTimes.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "bench/StoredShelf.h"
#include "bookCase/BookCaseBox.h"
#include "display/Stage.h"
#include "events/BookCatEvent.h"
#include "header/HeaderBar.h"
#include "settings/Settings.h"

namespace quillo::bench {

namespace {

void measureShelf()
{
    storeShelf(20, Settings::getInstance().bookCaseDir());
    showStage();
    const double bareScene = bareSceneFrameTime();

    BookCaseBox box(stage());
    HeaderBar header(stage());
    header.setWidth(stage()->width());
    bool settled = false;
    // Listens before load() is called, so that the first event cannot be missed.
    addEventListener(&box, BookCatEvent::BOOK_COVER_LOAD_COMPLETE, &box, [&] { settled = true; });
    const auto hasSettled = [&] { return settled; };
    box.load();
    runUntil(hasSettled);

    FrameTimes frames;
    const auto record = [&](const std::function<void()>& move) {
        // Must be cleared before the move, or the event of the last one would end this recording
        // at once.
        settled = false;
        frames.record(move, hasSettled);
    };
    for (const int steps : {1, 1, -1, 9, -19, 5}) {
        // All the steps are asked for in one go: -19 calls prevBook() 19 times within a single
        // recording.
        record([&] {
            for (int step = 0; step < std::abs(steps); ++step)
                steps > 0 ? box.nextBook() : box.prevBook();
        });
    }
    record([&] { box.refresh(); });
    frames.report("moves and fanning out", bareScene);
}

[[maybe_unused]] const bool shelfMovingAdded = addScenario(
    {"shelf-moving", "frame times of a shelf of 20 covers, against a bare scene", measureShelf, true});

} // namespace

} // namespace quillo::bench
