#pragma once

#include <QColor>
#include <QImage>

namespace quillo::publishing {

QByteArray png(const QImage& image);
QByteArray jpeg(const QImage& image, int quality = 88);

/// A PNG of one colour.
QByteArray solidPicture(const QColor& color, QSize size = {40, 60});
/// A PNG whose header describes a picture of that size, and whose pixels are garbage: it reads as a picture
/// and does not decode.
QByteArray undecodablePicture(QSize size = {40, 60});
/// A JPEG that costs as much to store and decode as a photograph: about 650 KB at the default size. Each seed
/// gives another picture.
QByteArray photoJpeg(quint32 seed, QSize size = {1536, 2048});

} // namespace quillo::publishing
