#pragma once

#include <QtGlobal>

namespace quillo {

/// The screen as it was measured on first use, and the factor by which controls scale their lengths and
/// fonts.
class DeviceInfo {
public:
    static DeviceInfo& getInstance();

    /// 0.67, 1, 1.35 or 1.5.
    double factor() const { return _factor; }
    /// The longer side of the screen, in pixels.
    double screenWidth() const { return _screenWidth; }
    /// The shorter side.
    double screenHeight() const { return _screenHeight; }

    /// Does nothing: `getInstance().showInfo()` is how a caller has the screen measured now.
    void showInfo() const {}

    static double factorFor(int dotsPerInch, int resolutionX, int resolutionY);

private:
    DeviceInfo();
    Q_DISABLE_COPY_MOVE(DeviceInfo)

    double _screenWidth;
    double _screenHeight;
    double _factor;
};

} // namespace quillo
