/*
 * Feeds LocationSensor with positions written as NMEA sentences. The factory set here makes a
 * Source when the sensor asks for one; moveTo() then appends a sentence to its buffer, announces
 * it, and waits until Qt has parsed it and the count of delivered fixes has grown.
 */
#include "support/SimulatedLocation.h"

#include "core/LocationSensor.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>

#include <cmath>

namespace quillo::test {

namespace {

// Degrees and minutes, then the hemisphere.
QString angle(double value, int digits, const char* hemispheres)
{
    double degrees = 0;
    // For example, -12.5 with three digits and "EW" becomes "01230.00000000,W": 12 degrees, and
    // half a degree as 30 minutes.
    const double minutes = std::modf(std::abs(value), &degrees) * 60;
    return QString::asprintf("%0*d%011.8f,%c", digits, int(degrees), minutes, hemispheres[value < 0]);
}

QByteArray sentence(const QTime& time, double longitude, double latitude)
{
    const QByteArray fields =
        QStringLiteral("GPRMC,%1,A,%2,%3,0,0,010124,,")
            .arg(time.toString("hhmmss"), angle(latitude, 2, "NS"), angle(longitude, 3, "EW"))
            .toLatin1();
    // The checksum is the exclusive or of the characters between "$" and "*".
    char checksum = 0;
    for (const char character : fields)
        checksum ^= character;
    return '$' + fields + '*' + QByteArray(1, checksum).toHex() + "\r\n";
}

} // namespace

class SimulatedLocation::Source : public QNmeaPositionInfoSource {
public:
    explicit Source(QObject* parent)
        : QNmeaPositionInfoSource(RealTimeMode, parent)
        , receiver(new QBuffer(this))
    {
        receiver->open(QIODevice::ReadOnly);
        setDevice(receiver);
        connect(this, &Source::positionUpdated, this, [this] { ++delivered; });
    }

    void startUpdates() override
    {
        listening = true;
        QNmeaPositionInfoSource::startUpdates();
    }

    void stopUpdates() override
    {
        listening = false;
        QNmeaPositionInfoSource::stopUpdates();
    }

    QBuffer* receiver;
    bool listening = false;
    int delivered = 0;
};

SimulatedLocation::SimulatedLocation()
{
    // The source belongs to the parent it is given; the QPointer turns null when it is destroyed.
    LocationSensor::setSourceFactory(
        [this](QObject* parent) { return (_source = new Source(parent)).data(); });
}

SimulatedLocation::~SimulatedLocation()
{
    // The factory before this one holds `this`, so it must not outlive the object.
    LocationSensor::setSourceFactory([](QObject*) { return nullptr; });
}

bool SimulatedLocation::isListening() const
{
    return _source && _source->listening;
}

void SimulatedLocation::moveTo(double longitude, double latitude)
{
    // A position that nobody listens for is dropped, not kept for later.
    if (!isListening())
        return;

    // Read before the signal, as the fix may be delivered while it is being emitted.
    const int before = _source->delivered;
    // The source passes over a fix that is no later than the one before.
    _source->receiver->buffer() += sentence(QTime(12, 0).addSecs(++_fixes), longitude, latitude);
    // Changing the buffer's bytes directly emits nothing, so the signal is sent by hand.
    emit _source->receiver->readyRead();
    EXPECT_TRUE(waitUntil([&] { return _source->delivered > before; }));
}

void SimulatedLocation::setAllowed(bool allowed)
{
    ASSERT_TRUE(_source) << "Nothing has used the location yet";
    // Only the signals are sent; the source itself stays as it is.
    if (allowed)
        emit _source->supportedPositioningMethodsChanged();
    else
        emit _source->errorOccurred(Source::AccessError);
}

} // namespace quillo::test
