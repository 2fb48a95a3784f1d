/*
 * Checks how GeoInfo turns location fixes into distances and when it listens to the sensor.
 * SimulatedLocation supplies fixes and permission, and announce() plays the life cycle events. A
 * fix ends the listening, so a further one needs refresh() or an activation first.
 */
#include "utils/GeoInfo.h"
#include "core/LifeCycle.h"
#include "support/SimulatedLocation.h"
#include "support/TestSupport.h"

namespace quillo {

namespace {

using testing::ElementsAre;

void announce(EventType type)
{
    dispatchEvent(&LifeCycle::instance(), Event(type));
}

TEST(GeoInfo, WithoutASensorNothingIsNear)
{
    GeoInfo& geo = GeoInfo::getInstance();
    geo.refresh();
    EXPECT_FALSE(geo.isSupported());
    EXPECT_FALSE(geo.isAllowable());
    // -1 stands for an unknown distance, and inRadius() must not take it for a small one.
    EXPECT_EQ(geo.getDistance(0, 0), -1);
    EXPECT_FALSE(geo.inRadius(1e9, 0, 0));
}

TEST(GeoInfo, DistancesAreGreatCirclesFromTheLastFix)
{
    test::SimulatedLocation location;
    GeoInfo& geo = GeoInfo::getInstance();
    location.moveTo(0, 0);
    // Longitude comes first. One degree along the equator is 6378137 * pi / 180 = 111319.4908
    // metres; exact equality relies on rounding to four decimals.
    EXPECT_EQ(geo.getDistance(1, 0), 111319.4908);
    EXPECT_EQ(geo.getDistance(-180, 0), 20037508.3428);
    EXPECT_EQ(geo.getDistance(180.0001, 0), -1);
    EXPECT_TRUE(geo.inRadius(0.001, 0, 0));
    // The radius itself is excluded: a distance of 0 is not within 0.
    EXPECT_FALSE(geo.inRadius(0, 0, 0));
    EXPECT_FALSE(geo.inRadius(111319.4908, 1, 0));
    EXPECT_FALSE(geo.inRadius(1e9, qQNaN(), 0));

    // For this near-antipode, rounding carries the root past 1.
    geo.refresh();
    // Received only because of the refresh() before it, as the first fix ended the listening.
    location.moveTo(121, 61);
    EXPECT_NEAR(geo.getDistance(-59, -60.9999999462), 20037508, 1);
}

TEST(GeoInfo, ItListensForOneFixAtATimeWhileAllowedAndInTheForeground)
{
    test::SimulatedLocation location;
    GeoInfo& geo = GeoInfo::getInstance();
    test::EventLog log(&geo, {PositionEvent::UPDATE, LocationSensor::STATUS});
    location.moveTo(121.5, 25.25);
    EXPECT_THAT(log.take(), ElementsAre(PositionEvent::UPDATE));
    EXPECT_FALSE(location.isListening());

    announce(LifeCycle::ACTIVATE);
    EXPECT_TRUE(location.isListening());
    announce(LifeCycle::DEACTIVATE);
    EXPECT_FALSE(location.isListening());

    geo.refresh();
    location.setAllowed(false);
    announce(LifeCycle::ACTIVATE);
    EXPECT_FALSE(location.isListening());
    EXPECT_FALSE(geo.isAllowable());
    // Losing permission does not discard the last fix.
    EXPECT_EQ(geo.getDistance(121.5, 25.25), 0);

    location.setAllowed(true);
    // Permission alone restarts the listening here, without another refresh() or activation.
    location.moveTo(-70, -33);
    EXPECT_THAT(log.take(),
                ElementsAre(LocationSensor::STATUS, LocationSensor::STATUS, PositionEvent::UPDATE));
    EXPECT_EQ(geo.getDistance(-70, -33), 0);
}

} // namespace

} // namespace quillo
