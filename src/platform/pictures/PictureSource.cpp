/*
 * Works out which whole device pixels a picture's rectangle covers and how large a bitmap fills
 * them. place() rounds the edges, while placeExactly() takes pixels already chosen and keeps the
 * fraction of a pixel in the box; both shrink an oversized bitmap through limited(). A rectangle
 * should pass isDrawable() first, because the rounding converts to int.
 */
#include "pictures/PictureSource.h"

#include <QtMath>

#include <atomic>

namespace quillo {

namespace {

constexpr qint64 largestDrawing = 3840 * 2400;
constexpr int longestTextureSide = 8192;
constexpr qreal farthestCoordinate = 1e6;

QString uniqueKey()
{
    static std::atomic<quint64> count;
    return QString::number(++count);
}

// Halves go up, below zero too: 2.5 gives 3 and -2.5 gives -2.
int nearestPixel(qreal coordinate)
{
    // Halves are common, so the threshold lies just beside them, where no rounding error can tip it.
    return qFloor(coordinate + 0.5 + 1.0 / 1021);
}

} // namespace

QTransform mapping(const QRectF& from, const QRectF& to)
{
    const qreal scaleX = to.width() / from.width();
    const qreal scaleY = to.height() / from.height();
    return {scaleX, 0, 0, scaleY, to.x() - from.x() * scaleX, to.y() - from.y() * scaleY};
}

PictureSource::PictureSource(const QString& key)
    : _key(key.isEmpty() ? uniqueKey() : key)
{
}

Placement PictureSource::place(const QRectF& rect, qreal devicePixelRatio) const
{
    const QPoint topLeft(nearestPixel(rect.left()), nearestPixel(rect.top()));
    // The edges are rounded, not the size, so neighbours that share an edge leave no gap: 0 to
    // 10.4 and 10.4 to 20.8 become 10 and 11 pixels wide.
    const QSize size(std::max(nearestPixel(rect.right()) - topLeft.x(), 1),
                     std::max(nearestPixel(rect.bottom()) - topLeft.y(), 1));
    const QSize bitmap = limited(size, largestDrawing);
    return {QRect(topLeft, size), {bitmap, QRectF({}, bitmap), devicePixelRatio}};
}

bool PictureSource::isDrawable(const QRectF& rect)
{
    // A comparison with NaN is false, so NaN counts as too far.
    const auto isNear = [](qreal coordinate) { return std::abs(coordinate) < farthestCoordinate; };
    return rect.isValid() && isNear(rect.left()) && isNear(rect.top()) && isNear(rect.right()) &&
           isNear(rect.bottom());
}

QSize PictureSource::limited(const QSize& size, qint64 pixelCount)
{
    // Area grows with the square of the scale: 7680 by 4800 is four times largestDrawing, so both
    // sides are halved.
    const qreal scale = std::min({1.0, std::sqrt(qreal(pixelCount) / size.width() / size.height()),
                                  qreal(longestTextureSide) / std::max(size.width(), size.height())});
    // A long, thin size can round to nothing: 20000 by 1 would become 8192 by 0.
    return (size * scale).expandedTo({1, 1});
}

Placement PictureSource::placeExactly(const QRectF& rect, const QRect& pixels, qreal devicePixelRatio)
{
    const QSize bitmap = limited(pixels.size(), largestDrawing);
    const QTransform toBitmap = QTransform::fromScale(qreal(bitmap.width()) / pixels.width(),
                                                      qreal(bitmap.height()) / pixels.height());
    // Rounded a little, so that the same place reached by another calculation finds the same bitmap.
    const auto steady = [](qreal length) { return std::round(length * 65536) / 65536; };
    const QRectF box = toBitmap.mapRect(rect.translated(-pixels.topLeft()));
    return {pixels,
            {bitmap, QRectF(steady(box.x()), steady(box.y()), steady(box.width()), steady(box.height())),
             devicePixelRatio * toBitmap.m11()}};
}

QImage PictureSource::transparentBitmap(const QSize& size)
{
    // A new QImage holds uninitialised memory, so it must be filled before anything is blended
    // onto it.
    QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    return bitmap;
}

} // namespace quillo
