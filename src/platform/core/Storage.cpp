#include "core/Storage.h"

#include "core/ProcessWide.h"

#include <QDir>

namespace quillo {

Storage& Storage::instance()
{
    return processWide<Storage>([] { return new Storage; });
}

Storage::OpenResult Storage::open(const QString& folder)
{
    _directory = QDir(folder).absolutePath();
    QDir().mkpath(_directory);

    _lock = std::make_unique<QLockFile>(_directory + "/lock");
    // Only the death of its process makes a lock stale, never its age.
    _lock->setStaleLockTime(0);
    if (!_lock->tryLock() && _lock->error() == QLockFile::LockFailedError &&
        QFileInfo(_directory).isWritable()) {
        return OpenResult::InUse;
    }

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
