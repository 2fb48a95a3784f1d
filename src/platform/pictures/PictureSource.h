#pragma once

#include <QColor>
#include <QImage>

#include <memory>
#include <optional>

namespace quillo {

/// The bitmap that a picture is wanted as.
struct PixelGrid {
    QSize size;
    /// Where the picture lies in the bitmap: all over it, unless the source's place() says otherwise.
    QRectF box;
    qreal devicePixelRatio = 1;

    qint64 bytes() const { return qint64(size.width()) * size.height() * 4; }
    bool operator==(const PixelGrid&) const = default;
};

/// The device pixels that a picture covers, and the bitmap that fills them.
struct Placement {
    QRect pixels;
    PixelGrid grid;
};

/// The transform that lays `from` onto `to`.
QTransform mapping(const QRectF& from, const QRectF& to);

/// Knows how to make a picture's pixels at any size, and holds none itself. A source never changes, and
/// render() runs on any thread, so it may touch nothing but the source's own data.
class PictureSource {
public:
    /// Sources with the same non-empty key show the same picture and share its bitmaps.
    explicit PictureSource(const QString& key = {});
    virtual ~PictureSource() = default;

    const QString& key() const { return _key; }

    /// The size that the picture takes when it is given none; also its proportions.
    virtual QSizeF naturalSize() const = 0;
    /// A bitmap of `grid.size`, or a null one if the picture turns out to be unreadable.
    virtual QImage render(const PixelGrid& grid) const = 0;

    /// Lays a rectangle, given in device pixels, on whole pixels. Everything that draws a picture asks here,
    /// which is why a live node and a recording of it agree to the pixel.
    virtual Placement place(const QRectF& rect, qreal devicePixelRatio) const;
    /// Whether rendering is cheaper than handing it to another thread.
    virtual bool isQuick() const { return false; }
    /// The colour of a picture that is nothing else, and so needs no bitmap.
    virtual std::optional<QColor> solidColor() const { return {}; }
    /// Whether the picture is known, before any of it is made, to hide all that lies behind it.
    virtual bool isOpaque() const { return false; }

    /// Whether a rectangle in device pixels is worth placing: not empty, not NaN, not absurdly far or large.
    static bool isDrawable(const QRectF& rect);

protected:
    /// `size`, reduced in proportion until it has at most `pixelCount` pixels and fits a texture.
    static QSize limited(const QSize& size, qint64 pixelCount);
    /// A placement whose bitmap is cut on whole pixels, with `rect` at its exact place inside it.
    static Placement placeExactly(const QRectF& rect, const QRect& pixels, qreal devicePixelRatio);
    static QImage transparentBitmap(const QSize& size);

private:
    QString _key;
};

using PictureSourcePtr = std::shared_ptr<const PictureSource>;

} // namespace quillo
