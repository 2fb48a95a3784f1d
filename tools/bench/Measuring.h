#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>

namespace quillo::bench {

double millisecondsFor(const std::function<void()>& work);
/// The shortest of several runs: whatever else the machine is doing only ever adds time.
double bestMillisecondsFor(const std::function<void()>& work, int runs = 3);

/// Runs the event loop, on the real clock, until `condition` holds. Throws if that takes longer than `limit`.
void runUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120));

/// The resident memory of a process in MiB: now, and at its highest.
double memoryMiB(qint64 process = QCoreApplication::applicationPid());
double peakMemoryMiB(qint64 process = QCoreApplication::applicationPid());
/// Lets this process's peak start again from what it uses now, so that preparations do not count.
void resetPeakMemory();

} // namespace quillo::bench
