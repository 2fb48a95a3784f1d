#pragma once

#include "pictures/Picture.h"

namespace quillo {

/// A vector drawing. The node takes the size of what is drawn; given another, it stretches the drawing. Fills
/// catch the pointer however transparent they are, lines never do.
class Shape : public Picture {
public:
    using Picture::Picture;

    void clear();
    void fillRect(const QRectF& rect, const QColor& color, qreal cornerRadius = 0);
    /// A line through the points, with square ends and mitred corners, that keeps its thickness at any scale.
    void strokeLine(const QPolygonF& points, qreal thickness, const QColor& color);

    QRectF contentRect() const override;
    bool contains(const QPointF& point) const override;

private:
    struct Figure {
        QPolygonF points;
        QColor color;
        bool filled;
        qreal cornerRadius = 0;
        qreal thickness = 0;
    };
    class Drawing;

    void add(Figure figure);
    QTransform stretch() const;

    std::vector<Figure> _figures;
    QRectF _bounds;
};

} // namespace quillo
