/*
 * Wraps a Qt position source and turns its signals into events. The current factory makes the
 * source in the constructor; if there is none, or it offers no positioning method, start() and
 * stop() do nothing for the life of the sensor.
 */
#include "core/LocationSensor.h"

#include "core/Events.h"

#include <QGeoPositionInfoSource>

namespace quillo {

namespace {

using Source = QGeoPositionInfoSource;

LocationSensor::SourceFactory& sourceFactory()
{
    static LocationSensor::SourceFactory factory = [](QObject* parent) {
        return Source::createDefaultSource(parent);
    };
    return factory;
}

bool canLocate(const Source& source)
{
    return source.supportedPositioningMethods() != Source::NoPositioningMethods;
}

} // namespace

void LocationSensor::setSourceFactory(SourceFactory factory)
{
    sourceFactory() = std::move(factory);
}

LocationSensor::LocationSensor(QObject* parent)
    : QObject(parent)
    , _source(sourceFactory()(this))
{
    // A desktop has a source even when there is no positioning service behind it.
    if (_source && !canLocate(*_source))
        delete std::exchange(_source, nullptr);
    if (!_source)
        return;

    connect(_source, &Source::positionUpdated, this, [this](const QGeoPositionInfo& fix) {
        const QGeoCoordinate place = fix.coordinate();
        // A fix that arrives after stop(), or without valid coordinates, is dropped.
        if (_running && place.isValid())
            dispatchEvent(this, PositionEvent(place.longitude(), place.latitude()));
    });
    connect(_source, &Source::errorOccurred, this, [this](Source::Error error) {
        // Other errors, such as a timeout, leave the muted state as it is.
        if (error == Source::AccessError || error == Source::ClosedError)
            setMuted(true);
    });
    // This works both ways: when a method becomes available again, it also lifts a mute set by an
    // error.
    connect(_source, &Source::supportedPositioningMethodsChanged, this,
            [this] { setMuted(!canLocate(*_source)); });
}

void LocationSensor::start()
{
    if (_source && !std::exchange(_running, true))
        _source->startUpdates();
}

void LocationSensor::stop()
{
    // _running becomes true only where there is a source, so no null check is needed here.
    if (std::exchange(_running, false))
        _source->stopUpdates();
}

void LocationSensor::setMuted(bool muted)
{
    // The new value is in place before the event, so a listener that asks isMuted() gets the
    // present answer.
    if (std::exchange(_muted, muted) != muted)
        dispatchEvent(this, Event(STATUS));
}

} // namespace quillo
