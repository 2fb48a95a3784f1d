#pragma once

#include "sample/art/Terrain.h"

namespace quillo::sample {

/// A rock summit above a sea of clouds.
Drawing summit(const Light& light);
/// A round lake in rolling grassland, with a stag on its shore.
Drawing alpineLake(const Light& light);
/// Giant cypresses in fog.
Drawing cloudForest(const Light& light);
/// A red train on a trestle, which it crosses in ten seconds.
Drawing forestRailway(const Light& light);
/// Rows of tea bushes and their pickers.
Drawing teaTerraces(const Light& light);

} // namespace quillo::sample
