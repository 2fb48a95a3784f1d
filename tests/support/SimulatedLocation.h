#pragma once

#include <QPointer>

namespace quillo::test {

/// Gives the device a location sensor: Qt's own NMEA source, fed by the test. Make it before the first use of
/// the location.
class SimulatedLocation {
public:
    SimulatedLocation();
    ~SimulatedLocation();

    /// Whether the sensor has been asked for fixes.
    bool isListening() const;
    /// Has the receiver report this position, and waits for the fix if anybody is listening.
    void moveTo(double longitude, double latitude);
    /// Takes the permission away, or gives it back.
    void setAllowed(bool allowed);

private:
    Q_DISABLE_COPY_MOVE(SimulatedLocation)

    class Source;

    QPointer<Source> _source;
    int _fixes = 0;
};

} // namespace quillo::test
