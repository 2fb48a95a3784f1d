/*
 * Reads the screen's size and density once, in the constructor, and derives the factor for the
 * controls from them.
 */
#include "settings/DeviceInfo.h"

#include "core/Capabilities.h"
#include "core/ProcessWide.h"

#include <algorithm>

namespace quillo {

DeviceInfo& DeviceInfo::getInstance()
{
    return processWide<DeviceInfo>([] { return new DeviceInfo; });
}

DeviceInfo::DeviceInfo()
{
    const Capabilities& device = Capabilities::current();
    // The longer side counts as the width however the device is held: 1536 by 2048 gives a width
    // of 2048.
    _screenWidth = std::max(device.screenResolutionX, device.screenResolutionY);
    _screenHeight = std::min(device.screenResolutionX, device.screenResolutionY);
    _factor = factorFor(device.screenDPI, device.screenResolutionX, device.screenResolutionY);
}

double DeviceInfo::factorFor(int dotsPerInch, int resolutionX, int resolutionY)
{
    // This one screen is too small for the controls that its density would give it.
    const bool isSmallTablet = dotsPerInch == 240 && resolutionX == 600 && resolutionY == 1024;
    if (isSmallTablet || dotsPerInch < 200)
        return 0.67;
    if (dotsPerInch <= 280)
        return 1;
    // Above 280 dots per inch the longer side decides: 2048 by 1536 gives 1.5, and 1920 by 1080
    // gives 1.35.
    return std::max(resolutionX, resolutionY) >= 2048 ? 1.5 : 1.35;
}

} // namespace quillo
