#pragma once

#include "pictures/PictureSource.h"

#include <vector>

class QQuickItem;

namespace quillo {

/// A drawing of a node into a bitmap, put off until the bitmap is needed: it notes at once which Pictures
/// stood where, costs no pixels until it is shown, and is then as sharp as the node would be. Shown where the
/// node would stand, it matches the node pixel for pixel.
class Recording : public PictureSource {
public:
    /// Records `area` of `root`, in root's coordinates, over `background`. Root's own opacity and visibility
    /// play no part, and nor do stock items.
    Recording(const QQuickItem& root, const QRectF& area, const QColor& background);

    QSizeF naturalSize() const override { return _area.size(); }
    Placement place(const QRectF& rect, qreal devicePixelRatio) const override;
    QImage render(const PixelGrid& grid) const override;

private:
    struct Layer {
        PictureSourcePtr picture;
        QRectF rect;
        QRectF clip;
        qreal opacity;
    };

    void record(const QQuickItem& root, const QQuickItem& item, QRectF clip, qreal opacity);

    QRectF _area;
    QColor _background;
    std::vector<Layer> _layers;
};

} // namespace quillo
