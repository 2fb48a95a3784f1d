#pragma once

#include "sample/art/Terrain.h"

namespace quillo::sample {

enum class Constellation { BigDipper, Scorpius, Cassiopeia, Orion };

/// The Milky Way over a lighted tent.
Drawing milkyWay();
/// The stars in their true places, north up.
Drawing starChart(Constellation constellation);
/// The phase runs from 0, new, through 0.5, full, to 1.
Drawing moon(double phase, const QString& caption);

} // namespace quillo::sample
