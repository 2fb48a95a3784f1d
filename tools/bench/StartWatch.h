#pragma once

#include <QProcess>

namespace quillo::bench {

/// Starts `program` in `process`, and returns the milliseconds until the screen shows the covers of
/// storeShelf(), or the bare window in their colour. Waits first until it shows neither, as after the
/// program before.
double millisecondsToShelf(QProcess& process, const QString& program, const QStringList& arguments = {});

/// Ends a program started so, and throws if it does not end.
void endProgram(QProcess& process);

} // namespace quillo::bench
