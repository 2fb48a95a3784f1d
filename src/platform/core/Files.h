#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace quillo {

/// The path of `name` inside `folder`. This is the only way from an outside name to a path: it gives nothing
/// for a name that is absolute, leaves the folder, or resolves to the folder itself.
std::optional<QString> confinedPath(const QString& folder, const QString& name);

/// The path behind a local-file address, which is a path with or without "file://" before it. Such an address
/// is not percent-encoded, so it must never be handed to QUrl as it is.
QString localPath(const QString& address);

/// Reads a whole file, and calls back from the event loop with its bytes, or with nothing if it cannot be
/// read or is too large to be held in memory. No call follows once `owner` is gone.
void readFile(const QString& path, QObject* owner, std::function<void(std::optional<QByteArray>)> callback);

/// Moves a finished file onto `target` in one step, creating the folders on the way.
bool moveIntoPlace(const QString& file, const QString& target);

} // namespace quillo
