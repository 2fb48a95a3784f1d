#include "pictures/EncodedPicture.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace quillo {

namespace {

constexpr qint64 largestPicture = 48'000'000;
constexpr int decoderLimitInMiB = 256;

// Told by hand, so that a book's file never reaches any other decoder that happens to be installed.
QByteArray formatOf(QIODevice& device)
{
    const QByteArray start = device.peek(4);
    if (start.startsWith("\xFF\xD8"))
        return "jpeg";
    if (start == "\x89PNG")
        return "png";
    if (start == "GIF8")
        return "gif";
    return start.startsWith("BM") ? "bmp" : "";
}

// What the header says. A palette may hold transparent colours, and a GIF's frames may leave holes.
bool isOpaqueByHeader(const QByteArray& format, QImageReader& reader)
{
    if (format == "jpeg")
        return true;
    const QImage::Format pixels = format == "gif" ? QImage::Format_Invalid : reader.imageFormat();
    const QPixelFormat layout = QImage::toPixelFormat(pixels);
    return pixels != QImage::Format_Invalid && layout.colorModel() != QPixelFormat::Indexed &&
           layout.alphaUsage() == QPixelFormat::IgnoresAlpha;
}

} // namespace

EncodedPicture::EncodedPicture(const QString& key, QString path, QByteArray bytes)
    : PictureSource(key)
    , _path(std::move(path))
    , _bytes(std::move(bytes))
{
}

PictureSourcePtr EncodedPicture::fromFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return nullptr;
    // A book that is downloaded again may have another picture under the same name.
    const QString key = path + '|' + QString::number(file.size()) + '|' +
                        QString::number(file.lastModified().toMSecsSinceEpoch());
    return withHeader(EncodedPicture(key, path, {}));
}

PictureSourcePtr EncodedPicture::fromBytes(const QByteArray& bytes)
{
    return withHeader(EncodedPicture({}, {}, bytes));
}

PictureSourcePtr EncodedPicture::withHeader(EncodedPicture picture)
{
    [[maybe_unused]] static const bool limited = (QImageReader::setAllocationLimit(decoderLimitInMiB), true);

    const auto device = picture.open();
    if (!device->isOpen() || (picture._format = formatOf(*device)).isEmpty())
        return nullptr;
    QImageReader reader(device.get(), picture._format);
    reader.setAutoDetectImageFormat(false);
    picture._size = reader.size();
    if (picture._size.isEmpty() || qint64(picture._size.width()) * picture._size.height() > largestPicture)
        return nullptr;
    picture._opaque = isOpaqueByHeader(picture._format, reader);
    return std::make_shared<EncodedPicture>(std::move(picture));
}

QImage EncodedPicture::render(const PixelGrid& grid) const
{
    const auto device = open();
    if (!device->isOpen())
        return {};
    QImageReader reader(device.get(), _format);
    reader.setAutoDetectImageFormat(false);

    // JPEG can skip detail while it decodes, in eighths, so the picture is never in memory at its full size.
    if (_format == "jpeg")
        reader.setScaledSize(grid.size);

    QImage bitmap = reader.read();
    if (bitmap.isNull())
        return {};
    bitmap.convertTo(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return bitmap.scaled(grid.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Placement EncodedPicture::place(const QRectF& rect, qreal devicePixelRatio) const
{
    const QRect pixels = PictureSource::place(rect, devicePixelRatio).pixels;
    const QSize bitmap = limited(pixels.size().boundedTo(_size), largestPicture);
    return {pixels, {bitmap, QRectF({}, bitmap)}};
}

std::unique_ptr<QIODevice> EncodedPicture::open() const
{
    std::unique_ptr<QIODevice> device;
    if (_path.isEmpty()) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(_bytes);
        device = std::move(buffer);
    } else {
        device = std::make_unique<QFile>(_path);
    }
    device->open(QIODevice::ReadOnly);
    return device;
}

} // namespace quillo
