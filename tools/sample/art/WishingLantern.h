#pragma once

#include <QByteArray>

namespace quillo::sample {

/// An SWF animation: sky lanterns drift up a valley, and each click gives the nearest another colour and
/// wish.
QByteArray wishingLantern();

} // namespace quillo::sample
