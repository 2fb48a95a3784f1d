/*
 * Makes encoded pictures for fixtures: plain colours, a damaged PNG and noise that weighs as much
 * as a photograph. All of them are drawn as a QImage and go through encode(), which throws when Qt
 * cannot write the format.
 */
#include "publishing/FixturePictures.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

namespace quillo::publishing {

namespace {

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(std::string("Cannot encode a picture as ") + format);
    return buffer.data();
}

QImage noise(QRandomGenerator& random, QSize size)
{
    // At least 2 by 2, so a small picture divided by 24 does not give an empty image.
    QImage image(size.expandedTo({2, 2}), QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    // Rows of four-byte pixels have no padding, so the image fills as one run. The mask makes each
    // pixel opaque.
    std::generate_n(pixels, image.width() * image.height(), [&] { return random.generate() | 0xFF000000; });
    return image;
}

} // namespace

QByteArray png(const QImage& image)
{
    return encode(image, "PNG", -1);
}

QByteArray jpeg(const QImage& image, int quality)
{
    return encode(image, "JPEG", quality);
}

QByteArray solidPicture(const QColor& color, QSize size)
{
    QImage image(size, color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(color);
    return png(image);
}

QByteArray undecodablePicture(QSize size)
{
    QByteArray bytes = solidPicture(Qt::gray, size);
    // The chunk's length stands before its type, and its checksum after its data.
    const qsizetype type = bytes.indexOf("IDAT");
    const auto length = qFromBigEndian<quint32>(bytes.constData() + type - 4);
    // Data starts four bytes after the type. Overwriting it at the same length leaves the header
    // and the chunk layout intact, so the size can still be read.
    return bytes.replace(type + 4, length, QByteArray(length, '\xFF'));
}

QByteArray photoJpeg(quint32 seed, QSize size)
{
    // The three layers draw from one generator in turn, so the same seed and size repeat the
    // picture, and reordering them changes it.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Like a photograph it has detail at every scale, the finer the fainter.
    painter.drawImage(image.rect(), noise(random, {4, 5}));
    painter.setOpacity(0.25);
    // At the default size this is 64 by 85, stretched smoothly into blotches.
    painter.drawImage(image.rect(), noise(random, size / 24));
    painter.setOpacity(0.115);
    // As a brush the noise is tiled and not stretched, which gives detail down to single pixels.
    painter.fillRect(image.rect(), noise(random, {251, 241}));
    painter.end();
    return jpeg(image, 85);
}

} // namespace quillo::publishing
