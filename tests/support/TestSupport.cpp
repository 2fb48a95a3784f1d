/*
 * Keeps a test run repeatable: the clock stands still until it is moved by hand, the stores go to
 * a temporary folder, and Qt's warnings become test failures. runTests() sets this up before the
 * first test starts. The waiting functions build on processEvents(): advance() moves the clock in
 * frames, waitUntil() polls in real time, and advanceUntil() alternates between the two. The
 * message handler and allowWarning() share one list of accepted texts, guarded by a mutex.
 */
#include "support/TestSupport.h"

#include "core/HttpRequest.h"
#include "core/LocationSensor.h"
#include "core/Storage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QTemporaryDir>

#include <cstdio>

namespace quillo::test {

namespace {

// Only there to end a test that would hang; a passing test never waits for it.
constexpr Duration patience = 60s;
constexpr Duration frame = 16ms;

QMutex warningsMutex;
// Entries are not removed, so a text allowed by one test stays allowed for those that run after
// it.
QStringList allowedWarnings;

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    const QMutexLocker lock(&warningsMutex);
    const auto allows = [&](const QString& text) { return message.contains(text); };
    if ((type == QtWarningMsg || type == QtCriticalMsg) && std::ranges::none_of(allowedWarnings, allows))
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

// The timer bounds the sleep. Without it WaitForMoreEvents could block for good when nothing is
// pending, and waitUntil() would not get back to its condition or its deadline.
void waitForEvents()
{
    QTimer wakeUp;
    wakeUp.start(2ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    processEvents();
}

} // namespace

int runTests()
{
    // Static, as the stores are written while the application object goes.
    static const QTemporaryDir storage;
    Storage::instance().open(storage.path());
    Clock::instance().stopRealTime();
    // No test may depend on where the machine is. SimulatedLocation gives it a sensor.
    LocationSensor::setSourceFactory([](QObject*) { return nullptr; });

    qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}

void processEvents()
{
    QCoreApplication::processEvents();
    // QCoreApplication::processEvents() does not deliver deferred deletions by itself, so they are
    // sent here for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void advance(Duration duration)
{
    processEvents();
    // The last step is cut to what is left: 40ms becomes 16, 16 and 8.
    for (Duration left = duration; left > 0ms; left -= frame) {
        Clock::instance().advance(std::min(left, frame));
        processEvents();
    }
}

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        waitForEvents();
    }
    return true;
}

bool advanceUntil(const std::function<bool()>& condition, Duration limit)
{
    const Duration end = Clock::instance().now() + limit;
    // Transfers finish in real time, so the clock stands still while one runs. Otherwise each
    // round moves it by one frame.
    while (waitUntil([&] { return condition() || HttpRequest::runningCount() == 0; })) {
        if (condition())
            return true;
        if (Clock::instance().now() >= end)
            break;
        Clock::instance().advance(frame);
        processEvents();
    }
    return false;
}

void allowWarning(const QString& text)
{
    const QMutexLocker lock(&warningsMutex);
    allowedWarnings.append(text);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void EventLog::watch(QObject* sender, std::initializer_list<EventType> types)
{
    for (const EventType type : types)
        addEventListener(sender, type, this, [this, type] { _types.push_back(type); });
}

} // namespace quillo::test
