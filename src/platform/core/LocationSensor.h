#pragma once

#include "core/PositionEvent.h"

#include <functional>

class QGeoPositionInfoSource;

namespace quillo {

/// The device's location sensor. Between start() and stop() it sends a PositionEvent for every fix. Making
/// one loads the system's positioning plug-in, so it is best left until the location is wanted.
class LocationSensor : public QObject {
public:
    /// Sent when isMuted() has changed.
    static constexpr EventType STATUS = "status";

    /// Makes a source that belongs to `parent`, or gives null for a device without one.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;
    /// Replaces the system's source for the sensors made from now on.
    static void setSourceFactory(SourceFactory factory);

    explicit LocationSensor(QObject* parent = nullptr);

    /// Whether the device has any way to find its position. Never changes.
    bool isSupported() const { return _source != nullptr; }
    /// Whether the user or the system denies the application the location.
    bool isMuted() const { return _muted; }

    void start();
    void stop();

private:
    void setMuted(bool muted);

    QGeoPositionInfoSource* _source;
    bool _running = false;
    bool _muted = false;
};

} // namespace quillo
