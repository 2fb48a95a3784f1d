#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace quillo {

/// The application's private folder, which one process at a time may use.
class Storage {
public:
    enum class OpenResult { Opened, InUse };

    static Storage& instance();

    /// Takes `folder` as the private folder, creating it if need be, and sweeps away the unfinished transfers
    /// of an earlier run. A folder that cannot be written to still opens: what is in it can be read.
    OpenResult open(const QString& folder);

    /// The absolute path of the private folder, without a trailing "/".
    QString directory() const;
    /// Where files are written before they are renamed into place.
    QString temporaryDirectory() const;

private:
    QString _directory;
    std::unique_ptr<QLockFile> _lock;
};

} // namespace quillo
