/*
 * Makes the blended, see-through and graded colours that the drawings paint with.
 */
#include "sample/art/Ink.h"

#include <cmath>

namespace quillo::sample {

Ink::Ink(QRgb color)
    : QBrush(QColor(color))
{
}

Ink::Ink(const QColor& color)
    : QBrush(color)
{
}

Ink::Ink(const QGradient& gradient)
    : QBrush(gradient)
{
}

// The result is opaque whatever the alpha of either colour, so mix first and thin afterwards.
QColor mix(const QColor& from, const QColor& to, double share)
{
    const auto blend = [t = float(std::clamp(share, 0.0, 1.0))](float a, float b) {
        return std::lerp(a, b, t);
    };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()));
}

QColor thinned(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

// Needs at least two colours, as the last index is the divisor: three land at 0, 0.5 and 1. Beyond
// both heights the end colours carry on.
Ink fade(double top, double bottom, const QList<QColor>& colors)
{
    QLinearGradient gradient(0, top, 0, bottom);
    for (qsizetype index = 0; index < colors.size(); ++index)
        gradient.setColorAt(double(index) / double(colors.size() - 1), colors[index]);
    return gradient;
}

} // namespace quillo::sample
