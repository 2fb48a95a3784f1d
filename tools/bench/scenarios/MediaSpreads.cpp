/*
 * Looks for what media leave behind and for how long they block the UI thread. It first starts and
 * stops one video and one sound repeatedly while watching for gaps in the event loop. Then it
 * reads a book with a video, a sound and an animation on every spread, and compares memory,
 * processes, threads and open files at spread 50 with those at spread 10.
 */
#include "audio/SoundServer.h"
#include "bench/FrameTimes.h"
#include "bench/LongBook.h"
#include "bench/Measuring.h"
#include "bench/ProcessTree.h"
#include "bench/Scenario.h"
#include "display/Stage.h"
#include "media/Sound.h"
#include "media/VideoDisplay.h"
#include "publishing/Publishing.h"
#include "settings/Settings.h"
#include "web/AnimationHolder.h"

#include <QDeadlineTimer>
#include <QPainter>

namespace quillo::bench {

namespace {

constexpr int mediaSpreads = 50;
constexpr int referenceSpread = 10;

publishing::Book mediaBook()
{
    using namespace publishing;
    // The hue moves on by 30 degrees a second, so the frames keep changing: 60 at two seconds, and
    // just under 300 at the end of the ten.
    const auto paintFrame = [](QPainter& painter, double time) {
        painter.fillRect(painter.window(), QColor::fromHsv(int(time * 30) % 360, 200, 200));
    };
    const Clip clip{.size = {1280, 720},
                    .seconds = 10,
                    .framesPerSecond = 25,
                    .paintFrame = paintFrame,
                    .sound = tone(10)};
    const Spread spread{
        .left = "page.png",
        .right = "page.png",
        .items = {{.kind = "video", .box = {20, 20, 352, 198}, .file = "clip.mp4", .autoPlay = true},
                  {.kind = "sound", .box = {20, 300, 60, 60}, .file = "tune.mp3", .autoPlay = true},
                  {.kind = "swf", .box = {450, 100, 300, 300}, .file = "bar.swf"}}};
    // All 50 spreads name the same four files, so growth between the two readings comes from
    // showing media again and not from new material.
    return {.spreads = QList<Spread>(mediaSpreads, spread),
            .files = {{"page.png", solidPicture(Qt::white)},
                      {"clip.mp4", video(clip)},
                      {"tune.mp3", mp3(tone(10))},
                      {"bar.swf", movingAnimation()}}};
}

void runFor(Duration duration)
{
    runUntil([deadline = QDeadlineTimer(duration)] { return deadline.hasExpired(); });
}

// The longest that the UI thread is kept from its events while `work` runs, in milliseconds.
double longestStall(const std::function<void()>& work)
{
    // A timer beats every millisecond, and a blocked thread shows as the gap between two beats: if
    // a call holds the thread for 40 ms, the next beat comes at least that much later. The work
    // has to run the event loop itself, also after its last blocking call, or that gap is never
    // seen.
    double longest = 0;
    QElapsedTimer sinceBeat;
    QTimer heart;
    QObject::connect(&heart, &QTimer::timeout, &heart,
                     [&] { longest = std::max(longest, double(sinceBeat.restart())); });
    sinceBeat.start();
    heart.start(1ms);
    work();
    return longest;
}

// Includes the very first use, which starts GStreamer.
void measureStalls(const QString& folder)
{
    Sound sound(folder + "tune.mp3");
    VideoDisplay display;
    display.setSize({640, 360});
    display.setSource(folder + "clip.mp4");
    const auto playAndStop = [&] {
        for (int round = 0; round < 5; ++round) {
            addChild(stage(), &display);
            display.play();
            sound.play();
            // Waits until the video really plays, so that the stop meets running playback and not
            // one still starting.
            runUntil([&] { return display.currentTime() > 200ms; });
            removeFromParent(&display);
            display.stop();
            sound.stop();
            // Gives the timer a chance to beat after the stops, which brings their stall into the
            // measurement.
            runFor(200ms);
        }
    };
    // The value is worked out before the reference, so the first use of the media falls into the
    // value and not into the figure at rest.
    report({.label = "longest stall, starting and stopping both",
            .value = longestStall(playAndStop),
            .unit = "ms",
            .reference = QStringLiteral("at rest: %1 ms").arg(longestStall([] { runFor(2s); })),
            .limit = 50});
}

// Turns on to a spread, and at each on the way waits until its video and its animation run.
ProcessTree readUpTo(OpenBook& open, int spread)
{
    // Goes on from wherever the book stands, so the second call continues from spread 10 to 50 in
    // the same open book.
    while (open.view().pageIndex() < spread) {
        open.leafThrough(1);
        runUntil([&] { return open.hasLanded(); });

        QObject listener;
        bool isAnimated = false;
        // Looked up anew on each spread, after the landing, as the items belong to the spread on
        // show.
        addEventListener(descendants<AnimationHolder>(stage()).at(0), AnimationHolder::COMPLETE, &listener,
                         [&isAnimated] { isAnimated = true; });
        const VideoDisplay* display = descendants<VideoDisplay>(stage()).at(0);
        runUntil([&] { return display->currentTime() > 0ms; });
        runUntil([&] { return isAnimated; });
    }
    // Lets what the last turn started or ended come to rest before the figures are taken.
    runFor(2s);
    return ProcessTree::measure();
}

void measureMediaSpreads()
{
    // Comes first so that it is there before any sound plays, and is destroyed only after the open
    // book.
    const SoundServer audioDevice;
    const publishing::Book book = mediaBook();
    const QString folder = publishing::installBook(book, Settings::getInstance().bookCaseDir());
    showStage();
    measureStalls(folder);

    selectBook(book);
    OpenBook open;
    const ProcessTree before = readUpTo(open, referenceSpread);
    const ProcessTree after = readUpTo(open, mediaSpreads);

    // The pointer to a member picks the same figure from both readings, so one lambda serves all
    // four comparisons.
    const auto compare = [&](const QString& what, double ProcessTree::*figure, const QString& unit,
                             double limit) {
        report(
            {.label = QStringLiteral("%1 at spread %2").arg(what).arg(mediaSpreads),
             .value = after.*figure,
             .unit = unit,
             .reference = QStringLiteral("at spread %1: %2").arg(referenceSpread).arg(qRound(before.*figure)),
             .limit = limit});
    };
    // Pools of threads and buffers breathe, but by far less than one leak a spread would add.
    constexpr double slack = (mediaSpreads - referenceSpread) / 4.0;
    // Memory may grow by a quarter, from 800 MiB to 1,000 for example. The slack for threads and
    // files is (50 - 10) / 4 = 10, while one leaked on each spread would add 40.
    compare("memory", &ProcessTree::memoryMiB, "MiB", 1.25 * before.memoryMiB);
    compare("processes", &ProcessTree::processes, {}, before.processes + 1);
    compare("threads", &ProcessTree::threads, {}, before.threads + slack);
    compare("open files", &ProcessTree::openFiles, {}, before.openFiles + slack);
}

[[maybe_unused]] const bool added =
    addScenario({"media-spreads", "reading spreads with a video, a sound and an animation each",
                 measureMediaSpreads, true});

} // namespace

} // namespace quillo::bench
