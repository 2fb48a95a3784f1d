#pragma once

#include "publishing/swf/SwfMovie.h"

/// Ready-made SWF files, 200 by 200. SwfMovie writes others.
namespace quillo::publishing {

/// One colour all over, which each click swaps with the other. The sound, if any, plays in a loop from the
/// start.
QByteArray clickAnimation(const QColor& before = Qt::red, const QColor& after = Qt::blue,
                          const Samples& sound = {});
/// A bar, a quarter of the width, that crosses the background from left to right once a second.
QByteArray movingAnimation(const QColor& background = Qt::red, const QColor& bar = Qt::blue);
/// One colour all over. Its second frame runs the actions, once: scriptedAnimation(actions::loopForever()).
QByteArray scriptedAnimation(const QByteArray& script, const QColor& color = Qt::red);

} // namespace quillo::publishing
