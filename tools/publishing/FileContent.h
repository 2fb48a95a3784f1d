#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace quillo::publishing {

/// What a published file holds: bytes at hand, or a way to get them when the file is written.
class FileContent {
public:
    FileContent() = default;
    FileContent(const QByteArray& bytes);
    FileContent(const char* text);

    /// Made on a worker thread each time it is written, so a long book is never in memory at once.
    static FileContent madeBy(std::function<QByteArray()> make);
    /// That many zero bytes, taking no room on disk.
    static FileContent zeros(qint64 size);

    bool isNull() const { return !_make; }
    /// Makes the folders on the way. Throws std::runtime_error when the file cannot be written.
    void writeTo(const QString& path) const;

private:
    std::function<QByteArray()> _make;
    qint64 _paddedSize = 0;
};

} // namespace quillo::publishing
