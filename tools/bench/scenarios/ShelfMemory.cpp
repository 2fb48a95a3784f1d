#include "application/PrivateFolder.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "bench/StartWatch.h"
#include "bench/StoredShelf.h"
#include "settings/CaseSettings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace quillo::bench {

namespace {

constexpr int fewBooks = 10;
constexpr int manyBooks = 1000;
constexpr int starts = 2;
// Longer than any picture takes to be made.
constexpr unsigned long stillSeconds = 1;

struct Shelf {
    QString dataHome;
    double settledMiB = qInf();
    double peakMiB = qInf();
};

// The processor time of all the process's threads, in clock ticks.
qint64 processorTicks(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    require(stat.open(QIODevice::ReadOnly), "The process has ended");
    // The name, in brackets, may hold anything; the user and system times are the 12th and 13th fields after
    // it.
    const QList<QByteArray> fields = stat.readAll().split(')').last().simplified().split(' ');
    require(fields.size() > 12, "Cannot read " + stat.fileName());
    return fields[11].toLongLong() + fields[12].toLongLong();
}

// At rest nothing ticks, so a shelf has settled once its every cover is made and it has stopped moving.
void waitUntilStill(qint64 process)
{
    const QDeadlineTimer deadline(std::chrono::seconds(120));
    for (qint64 before = -1, now = processorTicks(process); now != before; now = processorTicks(process)) {
        require(!deadline.hasExpired(), "The shelf never came to rest");
        before = now;
        QThread::sleep(stillSeconds);
    }
}

void start(Shelf& shelf)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", shelf.dataHome);
    process.setProcessEnvironment(environment);

    // The very program that is shipped, measured from outside.
    millisecondsToShelf(process, QCoreApplication::applicationDirPath() + "/quillo");
    waitUntilStill(process.processId());
    shelf.settledMiB = std::min(shelf.settledMiB, memoryMiB(process.processId()));
    shelf.peakMiB = std::min(shelf.peakMiB, peakMemoryMiB(process.processId()));
    endProgram(process);
}

Shelf stored(int bookCount)
{
    Shelf shelf{scratchFolder() + QStringLiteral("/%1").arg(bookCount)};
    qputenv("XDG_DATA_HOME", QFile::encodeName(shelf.dataHome));
    storeShelf(bookCount, privateFolder(CaseSettings::getInstance().bookCaseID()) + "/bookcase");
    return shelf;
}

void measureShelfMemory()
{
    QCoreApplication::setApplicationName("Quillo");
    Shelf few = stored(fewBooks);
    Shelf many = stored(manyBooks);

    // What the allocator and the graphics driver keep varies a little from one start to the next.
    for (int run = 0; run < starts; ++run) {
        start(few);
        start(many);
    }

    const QString reference = QStringLiteral("%1 books: %2 MiB").arg(fewBooks);
    report({.label = "settled shelf of 1,000 books",
            .value = many.settledMiB,
            .unit = "MiB",
            .reference = reference.arg(qRound(few.settledMiB)),
            .limit = 1.15 * few.settledMiB});
    report({.label = "peak on the way there",
            .value = many.peakMiB,
            .unit = "MiB",
            .reference = reference.arg(qRound(few.peakMiB)),
            .limit = 1.25 * few.peakMiB});
}

[[maybe_unused]] const bool added = addScenario(
    {"shelf-memory", "a shelf of 1,000 stored books, against one of 10", measureShelfMemory, true});

} // namespace

} // namespace quillo::bench
