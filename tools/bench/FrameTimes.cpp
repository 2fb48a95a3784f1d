/*
 * Measures how long the stage's frames take, from one swap of the window's buffers to the next.
 * While record() runs the event loop, the clock is valid and each swap adds a time; in between it
 * is invalid and swaps are ignored. The mutex guards the clock and the list of times.
 * bareSceneFrameTime() measures a minimal page turn in the same way, as the yardstick for
 * report().
 */
#include "bench/FrameTimes.h"

#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "core/Tween.h"
#include "display/Stage.h"
#include "pictures/EncodedPicture.h"
#include "pictures/Picture.h"
#include "publishing/FixturePictures.h"

namespace quillo::bench {

namespace {

constexpr QSize stageSize(1920, 1080);
constexpr double longestFrame = 50;

} // namespace

void showStage()
{
    QQuickWindow* window = stage()->window();
    window->setColor(Qt::black);
    window->resize(stageSize);
    window->show();
    runUntil([&] { return window->isExposed() && stage()->size() == stageSize; });
    // With nothing to start and nothing to wait for, this comes down to asking for one frame and
    // waiting until it is shown.
    FrameTimes().record([] {}, [] { return true; });
}

FrameTimes::FrameTimes()
{
    const auto addFrame = [this] {
        const QMutexLocker lock(&_mutex);
        if (!_sinceLastFrame.isValid())
            return;
        _times.push_back(double(_sinceLastFrame.nsecsElapsed()) / 1e6);
        _sinceLastFrame.start();
    };
    // A direct connection takes the time on the thread that swaps. A queued one would take it only
    // when the UI thread got round to it.
    connect(stage()->window(), &QQuickWindow::frameSwapped, this, addFrame, Qt::DirectConnection);
}

void FrameTimes::record(const std::function<void()>& start, const std::function<bool()>& done)
{
    resume();
    start();
    runUntil(done);
    // Once `done` holds, nothing may ask for another frame, so one is requested; otherwise the
    // wait below could run into its time limit.
    stage()->window()->update();
    runUntil([this, before = count()] { return count() > before; });

    const QMutexLocker lock(&_mutex);
    // Keeps the pause until the next recording out of the times.
    _sinceLastFrame.invalidate();
}

void FrameTimes::resume()
{
    const QMutexLocker lock(&_mutex);
    _sinceLastFrame.start();
}

double FrameTimes::percentile(double share) const
{
    const QMutexLocker lock(&_mutex);
    require(!_times.empty(), "No frame was drawn");
    std::vector<double> times = _times;
    std::ranges::sort(times);
    // Picks the nearest rank without interpolating: of 21 sorted times, 0.95 gives index 19 and 1
    // gives index 20, the last.
    return times.at(size_t(std::round(share * double(times.size() - 1))));
}

void FrameTimes::report(const QString& label, double bareScene, double factor) const
{
    bench::report({.label = label + ", 95th percentile",
                   .value = percentile(0.95),
                   .unit = "ms",
                   .reference = QStringLiteral("bare scene: %1 ms").arg(bareScene, 0, 'f', 1),
                   .limit = factor * bareScene});
    bench::report({.label = label + ", longest frame",
                   .value = percentile(1),
                   .unit = "ms",
                   .reference = QStringLiteral("of %1 frames").arg(count()),
                   .limit = longestFrame});
}

size_t FrameTimes::count() const
{
    const QMutexLocker lock(&_mutex);
    return _times.size();
}

double bareSceneFrameTime()
{
    const QSizeF half(810, 1080);
    Node scene;
    scene.setX(stageSize.width() / 2.0);
    scene.setPerspective({.centre = {0, half.height() / 2}, .fieldOfView = 5});
    std::array<Picture, 3> pictures;
    for (quint32 seed = 0; Picture & picture : pictures) {
        picture.setPicture(EncodedPicture::fromBytes(publishing::photoJpeg(++seed)));
        picture.setSize(half);
        addChild(&scene, &picture);
    }
    // The first picture moves to the left of the middle line. The other two stay on the right, one
    // upon the other, and the one added last turns.
    pictures.front().setX(-half.width());
    Picture& leaf = pictures.back();
    addChild(stage(), &scene);

    const auto turn = [&](FrameTimes& frames) {
        // The goal alternates, 180 from 0 and 0 from 180, so each call turns the leaf back from
        // where the last one left it.
        const qreal goal = 180 - leaf.rotationY();
        frames.record(
            [&] {
                tween(&scene, &leaf, 500ms, {{"rotationY", goal}}, {.easing = Easing::Linear});
            },
            [&] { return leaf.rotationY() == goal; });
    };
    // The first turn goes into an object of its own, so that the cost of drawing the pictures for
    // the first time stays out of the result.
    FrameTimes warmingUp;
    turn(warmingUp);
    FrameTimes frames;
    for (int round = 0; round < 8; ++round)
        turn(frames);
    // The scene and its pictures are local, so they must leave the stage before they are
    // destroyed.
    removeFromParent(&scene);
    return frames.percentile(0.95);
}

} // namespace quillo::bench
