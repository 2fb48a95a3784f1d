/*
 * Flattens a tree of items into a list of layers, back to front, and paints that list whenever a
 * bitmap is wanted. The constructor walks the live items once through record(); render() reads
 * nothing but the layers, so the items may change or vanish in between. Each layer shares
 * ownership of its picture.
 */
#include "pictures/Recording.h"

#include "pictures/Picture.h"

#include <QPainter>

namespace quillo {

Recording::Recording(const QQuickItem& root, const QRectF& area, const QColor& background)
    : _area(area)
    , _background(background)
{
    record(root, root, area, 1);
}

// The clip is passed by value, so narrowing it for one branch leaves the siblings alone. Opacity
// multiplies on the way down: 0.5 inside 0.5 is painted at 0.25.
void Recording::record(const QQuickItem& root, const QQuickItem& item, QRectF clip, qreal opacity)
{
    if (item.clip())
        clip &= item.mapRectToItem(&root, item.clipRect());

    // The node's own picture is noted before its children, which therefore paint over it.
    if (const auto* node = qobject_cast<const Picture*>(&item); node && node->picture()) {
        const QRectF rect = node->mapRectToItem(&root, node->contentRect());
        if (rect.isValid() && rect.intersects(clip))
            _layers.push_back({node->picture(), rect, clip, opacity});
    }

    const QList<QQuickItem*> children = stackedChildren(&item);
    for (const QQuickItem* child : children) {
        // Qt tells only the effective visibility: under a hidden root, every child seems hidden.
        if (child->opacity() > 0 && (child->isVisible() || !root.isVisible()))
            record(root, *child, clip, opacity * child->opacity());
    }
}

Placement Recording::place(const QRectF& rect, qreal devicePixelRatio) const
{
    // The fraction of a pixel by which the whole is offset decides where each layer is rounded to.
    return placeExactly(rect, PictureSource::place(rect, devicePixelRatio).pixels, devicePixelRatio);
}

QImage Recording::render(const PixelGrid& grid) const
{
    QImage bitmap(grid.size,
                  _background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(_background);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The box keeps the fraction of the position on screen, so layers round as they would there. A
    // recording at 10.3 with a layer 5.3 further in puts it at 0.3 + 5.3 = 5.6, hence pixel 6 of a
    // bitmap that starts at 10: pixel 16, just as 15.6 gives.
    const QTransform toBitmap = mapping(_area, grid.box);
    for (const Layer& layer : _layers) {
        const QRectF rect = toBitmap.mapRect(layer.rect);
        if (!isDrawable(rect))
            continue;
        const Placement placement = layer.picture->place(rect, grid.devicePixelRatio);
        // The clip is rounded by the same rule as the edges of a plain picture, so a layer that
        // exactly fills its clip loses no row or column.
        painter.setClipRect(PictureSource::place(toBitmap.mapRect(layer.clip), 1).pixels);
        painter.setOpacity(layer.opacity);
        if (const auto color = layer.picture->solidColor())
            painter.fillRect(placement.pixels, *color);
        else
            painter.drawImage(placement.pixels,
                              *PictureCache::instance().obtain(*layer.picture, placement.grid));
    }
    return bitmap;
}

} // namespace quillo
