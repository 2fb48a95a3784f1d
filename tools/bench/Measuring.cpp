/*
 * Times pieces of work, waits for conditions while the event loop runs, and reads the memory use
 * of processes from Linux's /proc. Failures to read, and waits that take too long, throw through
 * require().
 */
#include "bench/Measuring.h"

#include "bench/Scenario.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace quillo::bench {

namespace {

double statusMiB(qint64 process, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    require(status.open(QIODevice::ReadOnly), "Cannot read " + status.fileName());
    const QByteArray text = status.readAll();
    const qsizetype position = text.indexOf(field);
    // A process that has ended but has not been reaped still has a status file, though without the
    // memory fields.
    require(position >= 0, "The process has ended");
    // The number is in kB after some blanks, which atoll skips; it stops at the unit. 20480 kB
    // gives 20 MiB.
    return double(std::atoll(text.constData() + position + field.size())) / 1024;
}

} // namespace

double millisecondsFor(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double bestMillisecondsFor(const std::function<void()>& work, int runs)
{
    double best = qInf();
    for (int run = 0; run < runs; ++run)
        best = std::min(best, millisecondsFor(work));
    return best;
}

void runUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const QDeadlineTimer deadline(limit);
    // For a condition that no event announces.
    QTimer wakeUp;
    // processEvents() below sleeps until an event comes. The timer wakes it every 5 ms, so that
    // the condition and the deadline are looked at again.
    wakeUp.start(std::chrono::milliseconds(5));
    while (!condition()) {
        require(!deadline.hasExpired(), "Gave up waiting");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() alone does not carry out deleteLater() when no outer event loop runs, so
        // such objects would pile up during a long wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double memoryMiB(qint64 process)
{
    return statusMiB(process, "VmRSS:");
}

double peakMemoryMiB(qint64 process)
{
    return statusMiB(process, "VmHWM:");
}

void resetPeakMemory()
{
    QFile control("/proc/self/clear_refs");
    // Writing 5 makes the kernel set VmHWM back to the present resident size. Unbuffered, the
    // write reaches it at once and a refusal shows here.
    require(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && control.write("5") == 1,
            "Cannot reset the peak of memory");
}

} // namespace quillo::bench
