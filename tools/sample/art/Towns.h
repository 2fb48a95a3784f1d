#pragma once

#include "sample/art/Terrain.h"

namespace quillo::sample {

enum class Facade { Minnan, Western, Baroque };

/// A town that climbs a hillside above the sea.
Drawing hillTown(const Light& light);
/// A row of arcaded shop-houses, centred on one of this style.
Drawing shopHouses(const Light& light, Facade middle = Facade::Baroque);

} // namespace quillo::sample
