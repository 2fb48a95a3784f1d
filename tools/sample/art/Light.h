#pragma once

#include "sample/art/Ink.h"

namespace quillo::sample {

/// The colours that an hour of the day gives a landscape.
struct Light {
    QColor zenith;
    QColor sky;
    QColor horizon;
    QColor sun;
    QColor far;  ///< The most distant land.
    QColor near; ///< The foreground.
    QColor lit;  ///< Rock and cloud that face the sun.
    double sunHeight = 450;
    double darkness = 0; ///< From 0 by day to 1, when all stars and lamps are out.
};

inline constexpr Light dawn{rgb(0x27406B), rgb(0xB98A9E), rgb(0xFFD3A1),
                            rgb(0xFFF3D6), rgb(0x8F86AC), rgb(0x16233F),
                            rgb(0xFFB790), 500,           0.1};
inline constexpr Light morning{rgb(0x6FA9AE), rgb(0xC4DDD0), rgb(0xFBF1D3),
                               rgb(0xFFFDF0), rgb(0x93B8B0), rgb(0x143F3B),
                               rgb(0xF4EFCB), 400,           0};
inline constexpr Light noon{rgb(0x2468A8), rgb(0x7DB9DC), rgb(0xE8F3F0),
                            rgb(0xFFFFFF), rgb(0x7FA6C6), rgb(0x12394A),
                            rgb(0xF6F1E2), 370,           0};
inline constexpr Light dusk{rgb(0x2B2452), rgb(0xA84A68), rgb(0xFFA85C),
                            rgb(0xFFE6A6), rgb(0x8A4F78), rgb(0x1C1430),
                            rgb(0xFF8D5C), 540,           0.5};
inline constexpr Light night{rgb(0x060C26), rgb(0x14275A), rgb(0x3F6496),
                             rgb(0xF4F1DC), rgb(0x2A4477), rgb(0x050A1C),
                             rgb(0x8FA9D6), 330,           1};

} // namespace quillo::sample
