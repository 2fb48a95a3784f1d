/*
 * Reads whole files up to a size limit, keeps names within a folder, and puts finished files in
 * place by renaming them.
 */
#include "core/Files.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace quillo {

namespace {

constexpr qint64 largestReadableFile = qint64(256) << 20;

std::optional<QByteArray> contentOf(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > largestReadableFile)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QString> confinedPath(const QString& folder, const QString& name)
{
    if (name.contains(QChar::Null) || QDir::isAbsolutePath(name))
        return std::nullopt;
    // The closing slash keeps out siblings with the same beginning: in /data, the name
    // ../database/x cleans to /database/x, which does not start with /data/. An empty name fails
    // too.
    const QString root = QDir::cleanPath(folder) + '/';
    QString path = QDir::cleanPath(root + name);
    if (!path.startsWith(root))
        return std::nullopt;
    return path;
}

QString localPath(const QString& address)
{
    const QLatin1String scheme("file://");
    return address.startsWith(scheme) ? address.mid(scheme.size()) : address;
}

void readFile(const QString& path, QObject* owner, std::function<void(std::optional<QByteArray>)> callback)
{
    // Both the reading and the callback wait for the event loop of the owner's thread, and are
    // dropped if the owner is destroyed first.
    QMetaObject::invokeMethod(
        owner, [path, callback = std::move(callback)] { callback(contentOf(path)); }, Qt::QueuedConnection);
}

bool moveIntoPlace(const QString& file, const QString& target)
{
    const QFileInfo targetInfo(target);
    if (!QDir().mkpath(targetInfo.path()))
        return false;
    // QFile::rename refuses to replace a file, and removing it first would leave a moment without either.
    std::error_code error;
    // Replaces an existing target in one step, but fails if the two paths lie on different file
    // systems.
    std::filesystem::rename(QFileInfo(file).filesystemFilePath(), targetInfo.filesystemFilePath(), error);
    return !error;
}

} // namespace quillo
