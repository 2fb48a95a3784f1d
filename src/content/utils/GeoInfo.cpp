/*
 * Runs the location sensor until it gives a fix, keeps that fix and measures distances from it by
 * the haversine formula. The constructor starts the sensor, a fix stops it, and refresh() starts
 * it again, on activation or when called.
 */
#include "utils/GeoInfo.h"

#include "core/Events.h"
#include "core/LifeCycle.h"
#include "core/ProcessWide.h"

#include <QtMath>

namespace quillo {

namespace {

bool isOutOfRange(double longitude, double latitude)
{
    return std::abs(longitude) > 180 || std::abs(latitude) > 90;
}

double haversine(double degrees)
{
    return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2);
}

} // namespace

GeoInfo& GeoInfo::getInstance()
{
    return processWide<GeoInfo>([] { return new GeoInfo; });
}

GeoInfo::GeoInfo()
{
    // Without a sensor no listener is added, so activation has no effect and the position stays
    // noPosition.
    if (!isSupported())
        return;
    addEventListener(&_sensor, PositionEvent::UPDATE, this, &GeoInfo::onUpdate);
    addEventListener(&_sensor, LocationSensor::STATUS, this, &GeoInfo::onStatus);
    addEventListener(&LifeCycle::instance(), LifeCycle::ACTIVATE, this, &GeoInfo::refresh);
    addEventListener(&LifeCycle::instance(), LifeCycle::DEACTIVATE, this, [this] { _sensor.stop(); });
    _sensor.start();
}

void GeoInfo::refresh()
{
    if (isAllowable())
        _sensor.start();
}

double GeoInfo::getDistance(double longitude, double latitude) const
{
    if (isOutOfRange(longitude, latitude) || isOutOfRange(_longitude, _latitude))
        return -1;

    const double cosines = std::cos(qDegreesToRadians(_latitude)) * std::cos(qDegreesToRadians(latitude));
    // One degree of longitude along the equator comes out as 111319.4908 metres.
    const double squared = haversine(_latitude - latitude) + cosines * haversine(_longitude - longitude);
    // Near the antipode, rounding can carry this past 1, where there is no arcsine.
    const double distance = 2 * std::asin(std::sqrt(std::min(squared, 1.0))) * EARTH_RADIUS;
    return std::floor(distance * 10000 + 0.5) / 10000;
}

bool GeoInfo::inRadius(double radius, double longitude, double latitude) const
{
    const double distance = getDistance(longitude, latitude);
    // The -1 that stands for no distance would pass as less than any positive radius, so it is
    // ruled out first. A point exactly at the radius is outside.
    return distance >= 0 && distance < radius;
}

void GeoInfo::onUpdate(PositionEvent& event)
{
    // The fix is stored before the event goes out, so a listener that calls getDistance() measures
    // from the new position.
    _longitude = event.longitude;
    _latitude = event.latitude;
    _sensor.stop();
    dispatchEvent(this, event);
}

void GeoInfo::onStatus(Event& event)
{
    // The sensor's present state decides, so a permission granted later starts the search without
    // a call of refresh().
    if (_sensor.isMuted())
        _sensor.stop();
    else
        _sensor.start();
    dispatchEvent(this, event);
}

} // namespace quillo
