#pragma once

#include <QChar>
#include <QString>

namespace quillo {

/// What the device is like. The screen is measured in Qt's device-independent pixels: a screen that Qt
/// already scales reports a low density, so that nothing is enlarged twice.
struct Capabilities {
    /// The device's values. Start-up fills in the screen's, and tests overwrite what they need.
    static Capabilities& current();

    int screenResolutionX = 1920;
    int screenResolutionY = 1080;
    int screenDPI = 96;
    QString os;
    QChar pathSeparator;
};

} // namespace quillo
