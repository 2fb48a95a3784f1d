#pragma once

#include "sample/art/Terrain.h"

namespace quillo::sample {

/// Round red lanterns along a cord.
void paintLanternString(Canvas& canvas, const QPainterPath& cord, int count, double radius, double darkness);
/// A paper balloon, 200 high, about the origin.
void paintSkyLantern(Canvas& canvas, const QColor& paper, const QString& wish = {});

/// A valley at night with this many sky lanterns rising from it.
Drawing lanternValley(int count);
/// Food stalls under strings of lights.
Drawing nightMarket();

} // namespace quillo::sample
