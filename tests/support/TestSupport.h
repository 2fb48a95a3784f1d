#pragma once

// What every test stands on. A test starts with an empty private folder and a clock that only it moves, and
// fails if Qt or QML prints a warning.

#include "core/Clock.h"
#include "core/Events.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.left(200).toStdString() << '"';
}
QT_END_NAMESPACE

namespace quillo::test {

/// Sets up the above and runs the selected tests. The application object must exist.
int runTests();

/// Delivers whatever waits in the event loop, deferred deletions included.
void processEvents();

/// Moves the clock on, frame by frame, with the event loop running in between.
void advance(Duration duration);

/// Runs the event loop, with the clock standing still, until `condition` holds. False if it never does.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Like waitUntil(), but also moves the clock, by at most `limit`, whenever no transfer is running.
[[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Duration limit = 60s);

/// Lets warnings that contain `text` pass, for a test that provokes them on purpose.
void allowWarning(const QString& text);

/// Writes a file and the folders on the way to it.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray fileContent(const QString& path);

/// Records, in order, the types of the events that reach its senders.
class EventLog : public QObject {
public:
    EventLog() = default;
    EventLog(QObject* sender, std::initializer_list<EventType> types) { watch(sender, types); }

    void watch(QObject* sender, std::initializer_list<EventType> types);

    const std::vector<EventType>& types() const { return _types; }
    bool isEmpty() const { return _types.empty(); }
    /// What has been recorded, which the log then forgets.
    std::vector<EventType> take() { return std::exchange(_types, {}); }

private:
    std::vector<EventType> _types;
};

} // namespace quillo::test
