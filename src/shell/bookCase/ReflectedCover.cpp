/*
 * Joins a cover picture and a faded mirror image of its lowest part into one bitmap with a
 * transparent rim. The constructor settles how much of the picture's height counts as the face,
 * and naturalSize() adds the reflection's share. place() sizes the bitmap and sets the box inside
 * the rim, and render() splits that box between face and reflection in the same proportion.
 */
#include "bookCase/ReflectedCover.h"

#include "drawing/BitmapUtil.h"

#include <QPainter>

namespace quillo {

namespace {

constexpr qreal reflectionShare = 0.3;
constexpr qreal reflectionOpacity = 0.35;
constexpr qreal tallestInWidths = 4;
constexpr qint64 largestBitmap = 4'000'000;
constexpr QMargins rim(1, 1, 1, 1);

QImage reflectionOf(const QImage& face, int height, const QColor& floor)
{
    if (height <= 0)
        return {};

    const auto opacity = [&floor](qreal ofPicture) {
        QColor veil = floor;
        veil.setAlphaF(float(1 - ofPicture));
        return veil;
    };
    QLinearGradient fade(0, 0, 0, height);
    // The veil leaves 35% of the picture at the top, 17.5% three tenths of the way down and
    // nothing at the bottom.
    fade.setStops({{0, opacity(reflectionOpacity)}, {0.3, opacity(reflectionOpacity / 2)}, {1, opacity(0)}});

    QImage reflection = face.copy(0, face.height() - height, face.width(), height).mirrored();
    QPainter painter(&reflection);
    // Keeps the picture's own alpha, so that the veil lays no floor colour where the cover is
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(reflection.rect(), fade);
    painter.end();
    return reflection;
}

bool hasNoTransparency(const QImage& bitmap)
{
    // Needs 32-bit pixels, whose rows have no padding. render() converts the face first.
    const auto* pixels = reinterpret_cast<const QRgb*>(bitmap.constBits());
    return std::all_of(pixels, pixels + bitmap.sizeInBytes() / qsizetype(sizeof(QRgb)),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

// The base is built first, so the key is read before the picture is moved from.
ReflectedCover::ReflectedCover(PictureSourcePtr picture, const QColor& floor)
    : PictureSource("reflected" + floor.name() + picture->key())
    , _picture(std::move(picture))
    , _floor(floor)
    , _faceSize(_picture->naturalSize())
{
    _faceSize.setHeight(std::min(_faceSize.height(), _faceSize.width() * tallestInWidths));
}

QSizeF ReflectedCover::naturalSize() const
{
    return {_faceSize.width(), _faceSize.height() + std::floor(_faceSize.height() * reflectionShare)};
}

Placement ReflectedCover::place(const QRectF& rect, qreal devicePixelRatio) const
{
    // The size does not depend on where the cover stands, so one bitmap serves it turned and at rest.
    const QSize size = PictureSource::place({{}, rect.size()}, devicePixelRatio).pixels.size();
    const QPoint origin = PictureSource::place(rect, devicePixelRatio).pixels.topLeft();
    const QRect box(QPoint(rim.left(), rim.top()), limited(size, largestBitmap));
    return {QRect(origin, size) + rim, {(box + rim).size(), box}};
}

QImage ReflectedCover::render(const PixelGrid& grid) const
{
    const QRect box = grid.box.toRect();
    // A face of 250 by 325 has a natural height of 422, so a box 422 high gives it 325 rows and
    // leaves 97 for the reflection.
    const int faceHeight = std::max(qRound(box.height() * _faceSize.height() / naturalSize().height()), 1);
    QImage face = renderFace({box.width(), faceHeight});
    if (face.isNull())
        return {};

    face.convertTo(QImage::Format_ARGB32_Premultiplied);
    _opaque = hasNoTransparency(face);
    QImage reflection = reflectionOf(face, box.height() - faceHeight, _floor);
    // What copy() takes from beyond the edges is transparent.
    return BitmapUtil::mergeBitmap(face, reflection).copy(QRect(-box.topLeft(), grid.size));
}

QImage ReflectedCover::renderFace(const QSize& size) const
{
    const QSizeF natural = _picture->naturalSize();
    if (natural == _faceSize)
        return _picture->render({size, QRectF({}, size)});

    const QSize wholeSize = limited(natural.toSize(), largestBitmap);
    const QImage whole = _picture->render({wholeSize, QRectF({}, wholeSize)});
    if (whole.isNull())
        return {};
    // A picture of 100 by 1000 has a face of 100 by 400, so rows 600 to 999 are kept.
    const int rows = std::max(qRound(whole.height() * _faceSize.height() / natural.height()), 1);
    return whole.copy(0, whole.height() - rows, whole.width(), rows)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quillo
