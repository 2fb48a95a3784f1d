#pragma once

#include <QString>

namespace quillo::sample {

/// Draws the sample magazines and their web page into the folder of a sample service that will answer at
/// rootUrl.
void publishSample(const QString& folder, const QString& rootUrl);

} // namespace quillo::sample
