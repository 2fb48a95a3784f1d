/*
 * Collects filled rectangles and lines, and paints them antialiased at whatever size is asked for.
 * Each figure passes through add(), which widens the bounds and gives the node a new Drawing with
 * its own copy of the list, so a render on another thread never sees a later change. The node
 * keeps its own list for hit testing and for working out how far it is stretched.
 */
#include "pictures/Shape.h"

#include <QPainter>
#include <QtMath>

namespace quillo {

namespace {

constexpr qreal thickestLine = 255;

} // namespace

// An immutable snapshot of the figures. The list must not be empty, since front() and max() are
// called on it; add() stores a figure before it makes a Drawing.
class Shape::Drawing : public PictureSource {
public:
    Drawing(std::vector<Figure> figures, const QRectF& bounds)
        : _figures(std::move(figures))
        , _bounds(bounds)
    {
    }

    QSizeF naturalSize() const override { return _bounds.size(); }

    std::optional<QColor> solidColor() const override
    {
        // A lone fill with square corners covers its bounds in one colour. Its thickness is 0, so
        // place() adds no margin that the colour would wrongly fill.
        const Figure& first = _figures.front();
        if (_figures.size() == 1 && first.filled && first.cornerRadius <= 0)
            return first.color;
        return std::nullopt;
    }

    Placement place(const QRectF& rect, qreal devicePixelRatio) const override
    {
        // Lines reach beyond the bounds.
        const qreal thickest = std::ranges::max(_figures, {}, &Figure::thickness).thickness;
        // The rectangle is rounded before the margin is added, so fills that end at the bounds
        // have sharp edges. With a thickness of 1.5 at a ratio of 2 the margin is 3: 100 by 50
        // pixels become 106 by 56, and the box starts at (3, 3).
        const QRect pixels = PictureSource::place(rect, devicePixelRatio).pixels;
        return placeExactly(pixels, pixels + (QMargins() + qCeil(thickest * devicePixelRatio)),
                            devicePixelRatio);
    }

    QImage render(const PixelGrid& grid) const override
    {
        QImage bitmap = transparentBitmap(grid.size);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QTransform toBitmap = mapping(_bounds, grid.box);
        for (const Figure& figure : _figures) {
            if (figure.filled) {
                painter.setTransform(toBitmap);
                painter.setPen(Qt::NoPen);
                painter.setBrush(figure.color);
                painter.drawRoundedRect(figure.points.boundingRect(), figure.cornerRadius,
                                        figure.cornerRadius);
            } else {
                // A line of an odd thickness is crisp only through the middle of its pixels.
                const int thickness = std::max(qRound(figure.thickness * grid.devicePixelRatio), 1);
                const qreal shift = thickness % 2 ? 0.5 : 0;
                painter.setTransform(QTransform::fromTranslate(shift, shift));
                painter.setPen(QPen(figure.color, thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.drawPolyline(toBitmap.map(figure.points));
            }
        }
        return bitmap;
    }

private:
    std::vector<Figure> _figures;
    QRectF _bounds;
};

void Shape::clear()
{
    _figures.clear();
    _bounds = {};
    setPicture(nullptr);
    setSize({0, 0});
}

void Shape::fillRect(const QRectF& rect, const QColor& color, qreal cornerRadius)
{
    // This turns away empty and negative rectangles, and those whose width or height is NaN.
    if (rect.isValid())
        add({.points = rect, .color = color, .filled = true, .cornerRadius = cornerRadius});
}

void Shape::strokeLine(const QPolygonF& points, qreal thickness, const QColor& color)
{
    if (points.size() >= 2 && thickness >= 0)
        add({.points = points,
             .color = color,
             .filled = false,
             .thickness = std::min(thickness, thickestLine)});
}

QRectF Shape::contentRect() const
{
    // The drawing need not start at the node's origin: bounds from x = 10, 50 wide, in a node
    // stretched to 100, start at x = 20.
    return stretch().mapRect(_bounds);
}

bool Shape::contains(const QPointF& point) const
{
    return std::ranges::any_of(_figures, [&](const Figure& figure) {
        // Rounded corners count as part of the rectangle here.
        return figure.filled && stretch().mapRect(figure.points.boundingRect()).contains(point);
    });
}

void Shape::add(Figure figure)
{
    const auto isFinite = [](const QPointF& point) { return qIsFinite(point.x()) && qIsFinite(point.y()); };
    // One infinite or NaN coordinate would spoil the bounds for all the figures, so such a figure
    // is dropped before it touches them.
    if (!std::ranges::all_of(std::as_const(figure.points), isFinite))
        return;

    // A level or upright line has no area, but needs one to be placed.
    QRectF bounds = figure.points.boundingRect();
    bounds.setSize(bounds.size().expandedTo({0.01, 0.01}));
    _bounds |= bounds;
    _figures.push_back(std::move(figure));

    // A wholly transparent drawing gets no picture, but keeps its figures and size, so that
    // contains() still answers for it.
    const bool shows = std::ranges::any_of(_figures, [](const Figure& f) { return f.color.alpha() > 0; });
    setPicture(shows ? std::make_shared<Drawing>(_figures, _bounds) : nullptr);
    // This undoes any stretch, so a size of the caller's own has to be set after the last figure.
    setSize(_bounds.size());
}

QTransform Shape::stretch() const
{
    return _bounds.isEmpty() ? QTransform()
                             : QTransform::fromScale(width() / _bounds.width(), height() / _bounds.height());
}

} // namespace quillo
