/*
 * Holds a file's content as a function that is called on writing, so bytes at hand and bytes made
 * on demand take the same path through writeTo().
 */
#include "publishing/FileContent.h"

#include <QDir>

namespace quillo::publishing {

FileContent::FileContent(const QByteArray& bytes)
    : _make([bytes] { return bytes; })
{
}

FileContent::FileContent(const char* text)
    : FileContent(QByteArray(text))
{
}

FileContent FileContent::madeBy(std::function<QByteArray()> make)
{
    FileContent content;
    content._make = std::move(make);
    return content;
}

FileContent FileContent::zeros(qint64 size)
{
    // Starts from an empty text and not from a default content, so isNull() is false.
    FileContent content("");
    content._paddedSize = size;
    return content;
}

void FileContent::writeTo(const QString& path) const
{
    const QByteArray bytes = _make ? _make() : QByteArray();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Flushing brings out a write error here, where it can still be thrown. Padding comes last, by
    // growing the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        (_paddedSize > 0 && !file.resize(_paddedSize)))
        throw std::runtime_error(qPrintable("Cannot write " + path + ": " + file.errorString()));
}

} // namespace quillo::publishing
