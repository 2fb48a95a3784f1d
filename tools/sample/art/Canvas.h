#pragma once

#include "sample/art/Ink.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <functional>
#include <numbers>

namespace quillo::sample {

class Canvas;
using Drawing = std::function<void(Canvas&)>;

constexpr double fullTurn = 2 * std::numbers::pi;

enum class Face { Serif, SerifBold, Sans, SansBold };

struct Type {
    Face face = Face::Sans;
    int size = 20;
    QColor color = Qt::black;
    double tracking = 0;

    QFont font() const;
};

/// What drawings paint on. It is always 1000 high and as wide as the picture's proportions make it, so one
/// drawing serves as a cover, a whole spread and a thumbnail. Its random numbers are the same on every run.
class Canvas : public QPainter {
public:
    static constexpr double height = 1000;

    /// Transparent where the drawing paints nothing. The time, in seconds, is for drawings that move.
    static QImage render(const Drawing& drawing, QSize size, double time = 0);

    double width() const { return _width; }
    /// The x at this share of the width.
    double across(double share) const { return _width * share; }
    QRectF bounds() const { return {0, 0, _width, height}; }
    double time() const { return _time; }
    double random(double low, double high);

    /// Paints another drawing into the box, as if that were its whole canvas.
    void inset(const QRectF& box, const Drawing& drawing);
    /// Runs paint with the origin moved to the point, then turned and scaled.
    void at(QPointF origin, double scale, double degrees, const std::function<void()>& paint);

    void box(const QRectF& box, const Ink& ink, double radius = 0);
    void oval(QPointF centre, double radiusX, double radiusY, const Ink& ink);
    void disc(QPointF centre, double radius, const Ink& ink) { oval(centre, radius, radius, ink); }
    void polygon(const QPolygonF& corners, const Ink& ink);
    void stroke(const QPainterPath& path, double width, const Ink& ink);
    void line(QPointF from, QPointF to, double width, const Ink& ink);
    /// A soft light that dies away towards its rim.
    void glow(QPointF centre, double radiusX, double radiusY, const QColor& color);
    /// One of the SVG files in figures/.
    void figure(const QString& name, const QRectF& box);
    /// The tooth of printed paper, over everything painted so far.
    void grain();

    void text(const QRectF& box, const QString& text, const Type& type, int flags = Qt::AlignLeft);
    /// Characters set downwards from the middle of the column's top.
    void column(QPointF top, const QString& text, const Type& type);

private:
    Canvas(QImage& image, double time);

    double _width;
    double _time;
    QRandomGenerator _random;
};

/// A curve from one point to another that bends towards a third.
QPainterPath arc(QPointF from, QPointF towards, QPointF to);

} // namespace quillo::sample
