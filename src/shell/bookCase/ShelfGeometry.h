#pragma once

#include <algorithm>

/// Where things stand on the shelf, in the units of its canvas.
namespace quillo::shelf {

constexpr double caseWidth = 1280;
constexpr double caseHeight = 800;
constexpr double centreX = caseWidth / 2;
/// The eye is a little above the floor that the covers stand on.
constexpr double horizonY = caseHeight / 2 + 120;

constexpr double coverWidth = 250;
constexpr double coverHeight = 325;
/// The top of every cover.
constexpr double posY = 250;

// The side covers: their turn and depth, their largest spacing, and the room that they leave around the
// current cover and at the edge of the canvas.
constexpr double angle = 60;
constexpr double inactivePlaneZ = 180;
constexpr double defaultDistanceX = 80;
constexpr double offsetX = 250;
constexpr double padding = 50;

constexpr double buttonGap = 20;
constexpr double buttonTop = posY + coverHeight + buttonGap;

/// The spacing of the side covers, such that all of them fit on one side.
constexpr double distanceX(int coverCount)
{
    constexpr double cosineOfAngle = 0.5;
    constexpr double room = centreX - offsetX - padding - coverWidth / 2 * cosineOfAngle;
    return coverCount <= 3 ? defaultDistanceX : std::min(defaultDistanceX, room / (coverCount - 2));
}

struct Pose {
    double x = centreX;
    double depth = 0;
    double turn = 0;
};

/// Where a cover comes to rest that is so many places right of the current one.
constexpr Pose poseAt(int places, int coverCount)
{
    if (places == 0)
        return {};
    const double side = places > 0 ? 1 : -1;
    return {centreX + places * distanceX(coverCount) + side * offsetX, inactivePlaneZ, side * angle};
}

} // namespace quillo::shelf
