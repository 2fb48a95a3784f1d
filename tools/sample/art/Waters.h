#pragma once

#include "sample/art/Terrain.h"

namespace quillo::sample {

/// A lighthouse on a headland above rolling waves.
Drawing cape(const Light& light);
/// A whale among shafts of light.
Drawing openWater();
/// Spoonbills wading in a lagoon.
Drawing lagoon(const Light& light);

} // namespace quillo::sample
