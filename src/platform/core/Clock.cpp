/*
 * Runs timers and frame steps out of two maps, in real time or by hand. In real time two
 * single-shot Qt timers wake it, one for the earliest due timer and one for the next frame, and
 * scheduleWakeUp() arms them again after the callbacks. Once stopRealTime() has been called,
 * advance() walks the same tasks through simulated time instead. Both kinds go through run(),
 * which looks the id up again, so a callback may add or remove tasks.
 */
#include "core/Clock.h"

#include "core/ProcessWide.h"

#include <algorithm>
#include <vector>

namespace quillo {

namespace {

constexpr Duration framePeriod = 16ms;
// A hidden window may never answer a frame request, and tweens must move on all the same.
constexpr Duration frameRequestPatience = 100ms;
constexpr Duration longestSleep = 1h;

} // namespace

Clock& Clock::instance()
{
    return processWide<Clock>([] { return new Clock; });
}

Clock::Clock()
{
    _realTime.start();
    for (QTimer* timer : {&_timerWakeUp, &_frameWakeUp}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&_timerWakeUp, &QTimer::timeout, this, [this] {
        runTimersUntil(now());
        scheduleWakeUp();
    });
    connect(&_frameWakeUp, &QTimer::timeout, this, &Clock::runFrame);
}

Duration Clock::now() const
{
    return _manualTime ? *_manualTime : Duration(_realTime.elapsed());
}

TimerId Clock::addTimer(QObject* owner, Duration delay, bool repeats, Callback callback)
{
    // A repeating timer needs at least 1 ms: with a period of 0 it would stay due, and
    // runTimersUntil() would never finish.
    const Duration period = std::max(delay, repeats ? 1ms : 0ms);
    _timers.emplace(++_lastId, Task{owner, std::move(callback), repeats, period, now() + period});
    scheduleWakeUp();
    return _lastId;
}

TimerId Clock::addFrameStep(QObject* owner, bool repeats, Callback callback)
{
    _frameSteps.emplace(++_lastId, Task{owner, std::move(callback), repeats});
    scheduleWakeUp();
    return _lastId;
}

void Clock::remove(TimerId id)
{
    // Extracted, so that the maps are whole again before the callback's captures are released.
    const auto timer = _timers.extract(id);
    const auto frameStep = _frameSteps.extract(id);
}

bool Clock::isIdle()
{
    dropOrphans();
    return _timers.empty() && _frameSteps.empty();
}

void Clock::setFrameRequest(Callback request)
{
    _requestFrame = std::move(request);
}

void Clock::runFrame()
{
    if (_manualTime)
        return;
    _frameWakeUp.stop();
    runFrameSteps();
    scheduleWakeUp();
}

void Clock::stopRealTime()
{
    _manualTime = now();
    _timerWakeUp.stop();
    _frameWakeUp.stop();
}

void Clock::advance(Duration duration)
{
    Q_ASSERT(_manualTime);
    const Duration end = now() + duration;
    // Runs at least one frame, even for a duration of 0. Advancing by 40 ms gives frames at 16, 32
    // and 40.
    do {
        const Duration frame = std::min(end, now() + framePeriod);
        runTimersUntil(frame);
        _manualTime = frame;
        runFrameSteps();
    } while (now() < end);
}

void Clock::run(Tasks& tasks, TimerId id)
{
    const auto found = tasks.find(id);
    if (found == tasks.end())
        return;

    // A copy, as the callback may clear its own task.
    const Task task = found->second;
    // Counts from now, so missed rounds are not made up: a 10 ms timer due at 100 but run at 137
    // is next due at 147.
    if (task.repeats && task.owner)
        found->second.due = now() + task.period;
    else
        tasks.erase(found);
    if (task.owner)
        task.callback();
}

void Clock::runFrameSteps()
{
    // Steps added meanwhile wait for the next frame.
    std::vector<TimerId> ids;
    ids.reserve(_frameSteps.size());
    for (const auto& [id, task] : _frameSteps)
        ids.push_back(id);
    for (const TimerId id : ids)
        run(_frameSteps, id);
}

void Clock::runTimersUntil(Duration time)
{
    for (auto timer = nextTimer(); timer != _timers.end() && timer->second.due <= time; timer = nextTimer()) {
        // Callbacks see the timer's own due time as now(); an overdue timer must not turn time
        // back.
        if (_manualTime)
            _manualTime = std::max(*_manualTime, timer->second.due);
        run(_timers, timer->first);
    }
}

Clock::Tasks::iterator Clock::nextTimer()
{
    // Of timers due together the first in the map wins, which is the one added earliest.
    return std::ranges::min_element(_timers, {}, [](const auto& timer) { return timer.second.due; });
}

void Clock::dropOrphans()
{
    const auto isOrphan = [](const auto& task) { return !task.second.owner; };
    std::erase_if(_timers, isOrphan);
    std::erase_if(_frameSteps, isOrphan);
}

void Clock::scheduleWakeUp()
{
    if (_manualTime)
        return;

    if (const auto timer = nextTimer(); timer != _timers.end())
        _timerWakeUp.start(std::clamp(timer->second.due - now(), 0ms, longestSleep));

    // A wait already under way is left alone, as restarting it at each call could put the frame
    // off again and again.
    if (!_frameSteps.empty() && !_frameWakeUp.isActive()) {
        _frameWakeUp.start(_requestFrame ? frameRequestPatience : framePeriod);
        if (_requestFrame)
            _requestFrame();
    }
}

} // namespace quillo
