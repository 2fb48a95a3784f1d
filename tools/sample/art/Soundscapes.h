#pragma once

#include "publishing/FixtureMedia.h"

/// Synthesised sound. Each piece begins and ends in silence, so it repeats without a click.
namespace quillo::sample {

using publishing::Samples;

/// Plucked strings wandering over a five-note scale. Each seed is another tune.
Samples zither(int seed, double seconds = 24);
Samples surf(double seconds = 24);
/// Small birds, in a light wind.
Samples birdsong(double seconds = 16);
Samples chime();

} // namespace quillo::sample
