#pragma once

#include "core/Clock.h"

#include <vector>

namespace quillo {

enum class Easing {
    Default, ///< Starts briskly and slows to a stop.
    Linear,
};

/// Where one numeric Q_PROPERTY is to end up.
struct TweenGoal {
    const char* property;
    qreal value;
};

struct TweenOptions {
    Duration delay{};
    Easing easing = Easing::Default;
    Clock::Callback onUpdate;   ///< After every step, the last one included.
    Clock::Callback onComplete; ///< Never runs for a tween that was killed or taken over.
};

/// Moves properties of `target` to their goals, from where they stand when the delay is over:
///
///     tween(this, bar, 1s, {{"y", 0}}, {.onComplete = [this] { ... }});
///
/// When it starts to move, it takes over from every older tween that shares a property of the target with it.
/// It dies with its owner or its target, and never calls back before this function has returned.
void tween(QObject* owner, QObject* target, Duration duration, std::vector<TweenGoal> goals,
           TweenOptions options = {});

/// Stops the tweens of `target` where they stand, delayed ones included.
void killTweensOf(const QObject* target);

} // namespace quillo
