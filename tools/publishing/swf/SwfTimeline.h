#pragma once

#include "publishing/swf/SwfBytes.h"

#include <QSet>

namespace quillo::publishing {

/// The frames of a movie, or of a clip inside one, written in order. It plays in a loop unless its actions
/// stop it.
class SwfTimeline {
public:
    /// Shows a character of the movie at a depth, from 1, in place of what was there.
    SwfTimeline& place(int depth, int character, const QTransform& transform = {});
    SwfTimeline& move(int depth, const QTransform& transform);
    SwfTimeline& run(const QByteArray& actions);
    SwfTimeline& playSound(int sound, int times = 1);
    SwfTimeline& endFrame();

    /// The frame count, followed by the given tags and then the frames.
    QByteArray bytes(const SwfBytes& leadingTags = {}) const;

private:
    SwfBytes _tags;
    QSet<int> _depths;
    int _frameCount = 0;
};

} // namespace quillo::publishing
