#pragma once

namespace quillo {

/// The longitude and the latitude of something whose place on earth is unknown.
inline constexpr double noPosition = 999;

} // namespace quillo
