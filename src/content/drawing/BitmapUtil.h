#pragma once

#include <QImage>

namespace quillo {

class BitmapUtil {
public:
    BitmapUtil() = delete;

    /// A new image, as wide as `top`, with `bottom` below it. Pixels are copied, not blended, and what
    /// `bottom` does not cover stays transparent. With `release`, both inputs are null afterwards.
    static QImage mergeBitmap(QImage& top, QImage& bottom, bool release = true);
};

} // namespace quillo
