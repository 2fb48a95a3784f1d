#pragma once

#include <QBrush>
#include <QColor>

namespace quillo::sample {

/// A brush that can also be written as 0xRRGGBB.
class Ink : public QBrush {
public:
    Ink(QRgb color);
    Ink(const QColor& color);
    Ink(const QGradient& gradient);
};

/// For constants, which QColor cannot make from one number.
constexpr QColor rgb(QRgb value)
{
    return {qRed(value), qGreen(value), qBlue(value)};
}

QColor mix(const QColor& from, const QColor& to, double share);
QColor thinned(QColor color, double opacity);
/// The colours, evenly spaced from one height to another.
Ink fade(double top, double bottom, const QList<QColor>& colors);

} // namespace quillo::sample
