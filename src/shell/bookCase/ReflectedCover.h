#pragma once

#include "pictures/PictureSource.h"

#include <atomic>

namespace quillo {

/// A cover picture with its reflection under it, as one bitmap. The reflection fades into the colour of the
/// floor rather than to nothing, so that it hides the reflections behind it as the cover hides the covers.
///
/// The bitmap has a transparent rim. The scene is drawn without multisampling, so it is the texture filter,
/// blending the rim with the picture, that keeps the edges of a turned cover smooth.
class ReflectedCover : public PictureSource {
public:
    ReflectedCover(PictureSourcePtr picture, const QColor& floor);

    /// The picture without its reflection. Of an absurdly tall picture only the lowest part is kept.
    QSizeF faceSize() const { return _faceSize; }

    /// Whether it hides all that is behind it, as the picture's header says or else a rendering has shown.
    bool isOpaque() const override { return _opaque || _picture->isOpaque(); }

    QSizeF naturalSize() const override;
    Placement place(const QRectF& rect, qreal devicePixelRatio) const override;
    QImage render(const PixelGrid& grid) const override;

private:
    QImage renderFace(const QSize& size) const;

    PictureSourcePtr _picture;
    QColor _floor;
    QSizeF _faceSize;
    mutable std::atomic<bool> _opaque = false;
};

} // namespace quillo
