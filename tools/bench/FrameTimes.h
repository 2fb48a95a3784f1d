#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>

#include <functional>
#include <vector>

namespace quillo::bench {

/// Shows the stage at 1920 by 1080, and waits until it has been drawn.
void showStage();

/// The times that the stage's frames take while something moves: each from the frame before it, so that all
/// that holds up the UI thread counts.
///
///     FrameTimes frames;
///     frames.record([&] { list.flick(); }, [&] { return !list.isMoving(); });
///     frames.report("scrolling", bareSceneFrameTime());
class FrameTimes : public QObject {
public:
    FrameTimes();

    /// Calls `start`, whose own time counts towards the first frame, and adds the frames that are drawn
    /// until `done` holds, and the one that shows the outcome.
    void record(const std::function<void()>& start, const std::function<bool()>& done);
    /// Something moves again after a standstill, which is not to count.
    void resume();

    /// In milliseconds. A share of 1 gives the longest frame.
    double percentile(double share) const;
    /// Reports the 95th percentile against `factor` times the bare scene's, and the longest frame.
    void report(const QString& label, double bareScene, double factor = 1.5) const;

private:
    size_t count() const;

    mutable QMutex _mutex; ///< Frames may be drawn on a thread of their own.
    QElapsedTimer _sinceLastFrame;
    std::vector<double> _times;
};

/// What this machine needs for the least that a page turn can be: the 95th percentile of the frames of two
/// pictures and one turning leaf. Measured anew by each call, on the shown stage, which should be empty.
double bareSceneFrameTime();

} // namespace quillo::bench
