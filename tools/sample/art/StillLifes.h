#pragma once

#include "sample/art/Canvas.h"

namespace quillo::sample {

/// One of the figures, on a disc over a tinted ground.
Drawing portrait(const QString& figure, const QColor& ground);
/// A blue magpie among plum blossom.
Drawing blossomBranch();
/// A pot, and a cup of tea of this colour.
Drawing teaTable(const QColor& liquor, const QString& name);
/// A wall of glazed tiles, each a flower with this many petals.
Drawing tiles(int petals, const QColor& ground, const QColor& flower, const QColor& leaf);

} // namespace quillo::sample
