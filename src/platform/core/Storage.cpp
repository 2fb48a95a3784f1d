#include "core/Storage.h"

#include "core/ProcessWide.h"

#include <QDateTime>
#include <QDir>

namespace quillo {

namespace {

// A lock file gets its owner's name within moments of being made.
constexpr qint64 namingTimeInSeconds = 10;

// A lock that has named no owner for longer was left by a process that died in mid-write, or by a power cut:
// no process holds it, and only taking it lets the reader start again.
bool namesNoOwner(const QLockFile& lock, const QString& path)
{
    const qint64 age = QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime());
    return !lock.getLockInfo(nullptr, nullptr, nullptr) && (age < 0 || age > namingTimeInSeconds);
}

} // namespace

Storage& Storage::instance()
{
    return processWide<Storage>([] { return new Storage; });
}

Storage::OpenResult Storage::open(const QString& folder)
{
    _directory = QDir(folder).absolutePath();
    QDir().mkpath(_directory);

    const QString lockPath = _directory + "/lock";
    _lock = std::make_unique<QLockFile>(lockPath);
    // Only the death of its process makes a lock stale, never its age.
    _lock->setStaleLockTime(0);
    bool locked = _lock->tryLock();
    if (!locked && _lock->error() == QLockFile::LockFailedError && namesNoOwner(*_lock, lockPath))
        locked = _lock->removeStaleLockFile() && _lock->tryLock();
    if (!locked && _lock->error() == QLockFile::LockFailedError && QFileInfo(_directory).isWritable())
        return OpenResult::InUse;

    QDir(temporaryDirectory()).removeRecursively();
    return OpenResult::Opened;
}

QString Storage::directory() const
{
    Q_ASSERT_X(!_directory.isEmpty(), "Storage", "open() comes first");
    return _directory;
}

QString Storage::temporaryDirectory() const
{
    return directory() + "/incoming";
}

} // namespace quillo
