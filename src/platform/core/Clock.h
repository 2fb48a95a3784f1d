#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace quillo {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// Names a timer or a frame step. 0 names none, and no id is used twice, so a stale one is harmless.
using TimerId = quint64;

/// The one source of time: every timer, tween and frame step runs on it, belongs to an owner and dies with
/// that owner. With nothing scheduled it does not tick. Use the free functions below to schedule.
class Clock : public QObject {
public:
    using Callback = std::function<void()>;

    static Clock& instance();

    /// Time since the clock was made.
    Duration now() const;

    TimerId addTimer(QObject* owner, Duration delay, bool repeats, Callback callback);
    TimerId addFrameStep(QObject* owner, bool repeats, Callback callback);
    void remove(TimerId id);

    /// Whether neither a timer nor a frame step is waiting.
    bool isIdle();

    /// Lets a window pace the frames: the clock calls `request`, and the window answers with runFrame()
    /// just before it draws. Without an answer the clock runs its frames by itself.
    void setFrameRequest(Callback request);
    void runFrame();

    /// From now on time moves only through advance(). For tests.
    void stopRealTime();
    /// Moves a stopped clock on: each timer fires at its exact time, and frames run every 16 ms and at the
    /// end.
    void advance(Duration duration);

private:
    struct Task {
        QPointer<QObject> owner;
        Callback callback;
        bool repeats = false;
        Duration period{};
        Duration due{};
    };
    using Tasks = std::map<TimerId, Task>;

    Clock();

    void run(Tasks& tasks, TimerId id);
    void runFrameSteps();
    void runTimersUntil(Duration time);
    Tasks::iterator nextTimer();
    void dropOrphans();
    void scheduleWakeUp();

    QElapsedTimer _realTime;
    std::optional<Duration> _manualTime;
    QTimer _timerWakeUp;
    QTimer _frameWakeUp;
    Callback _requestFrame;
    Tasks _timers;
    Tasks _frameSteps;
    TimerId _lastId = 0;
};

/// Calls back once, after `delay`.
inline TimerId setTimeout(QObject* owner, Duration delay, Clock::Callback callback)
{
    return Clock::instance().addTimer(owner, delay, false, std::move(callback));
}

/// Calls back every `period`, until cleared.
inline TimerId setInterval(QObject* owner, Duration period, Clock::Callback callback)
{
    return Clock::instance().addTimer(owner, period, true, std::move(callback));
}

/// Calls back once, on the next frame.
inline TimerId callLater(QObject* owner, Clock::Callback callback)
{
    return Clock::instance().addFrameStep(owner, false, std::move(callback));
}

/// Calls back on every frame, until cleared. The frame rate varies: measure motion with Clock::now().
inline TimerId onEveryFrame(QObject* owner, Clock::Callback callback)
{
    return Clock::instance().addFrameStep(owner, true, std::move(callback));
}

/// Cancels what any of the four functions above scheduled.
inline void clearTimer(TimerId id)
{
    Clock::instance().remove(id);
}

} // namespace quillo
