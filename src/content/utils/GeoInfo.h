#pragma once

#include "core/LocationSensor.h"
#include "utils/NoPosition.h"

namespace quillo {

/// Where the device is, asked of the sensor one fix at a time, and how far that is from a point. It passes on
/// the sensor's PositionEvent::UPDATE and LocationSensor::STATUS; the application's activation comes from
/// LifeCycle. The first use looks for the sensor, so leave it until the location is wanted.
class GeoInfo : public QObject {
public:
    /// At the equator, in metres.
    static constexpr double EARTH_RADIUS = 6378137;

    static GeoInfo& getInstance();

    bool isSupported() const { return _sensor.isSupported(); }
    /// Whether there is a sensor and the application may use it.
    bool isAllowable() const { return isSupported() && !_sensor.isMuted(); }

    /// Of the last fix; noPosition until the first.
    double longitude() const { return _longitude; }
    double latitude() const { return _latitude; }

    /// Asks for one more fix, if that is allowed.
    void refresh();

    /// The great-circle distance from the last fix in metres, to four decimals; -1 without a fix, or for a
    /// point that is not on earth.
    double getDistance(double longitude, double latitude) const;
    bool inRadius(double radius, double longitude, double latitude) const;

private:
    GeoInfo();

    void onUpdate(PositionEvent& event);
    void onStatus(Event& event);

    LocationSensor _sensor;
    double _longitude = noPosition;
    double _latitude = noPosition;
};

} // namespace quillo
