/*
 * Draws filled rectangles and outlines on shapes, and empties containers. Fills end in
 * drawRoundRect and outlines in drawLines. Only the fills call clear, so a border that goes with a
 * fill is drawn after it.
 */
#include "utils/ComUtils.h"

#include "display/DisplayTree.h"
#include "pictures/Shape.h"

#include <cmath>

namespace quillo {

namespace {

QColor colorOf(quint32 rgb, double alpha)
{
    // fromRgb ignores the top byte, so alpha comes from the argument alone, held to 0 to 1. fmax
    // passes over a NaN, which ends as 0.
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(float(std::fmin(std::fmax(alpha, 0), 1)));
    return color;
}

} // namespace

void ComUtils::drawRect(Shape* shape, double width, double height, quint32 color, double alpha)
{
    drawRoundRect(shape, width, height, color, alpha, 0);
}

void ComUtils::drawRoundRect(Shape* shape, double width, double height, quint32 color, double alpha,
                             double corner)
{
    shape->clear();
    shape->fillRect({0, 0, std::trunc(width), std::trunc(height)}, colorOf(color, alpha), corner / 2);
}

void ComUtils::drawRecBorder(Shape* shape, double width, double height, double thickness, quint32 color,
                             double alpha)
{
    // The polygon of a QRectF repeats its first corner as a fifth point, which closes the outline.
    drawLines(shape, QPolygonF(QRectF(0, 0, width, height)), thickness, color, alpha);
}

void ComUtils::drawLines(Shape* shape, const QList<QPointF>& points, double thickness, quint32 color,
                         double alpha)
{
    shape->strokeLine(points, thickness, colorOf(color, alpha));
}

void ComUtils::drawBorder(Shape* shape, double thickness, quint32 color, double alpha, double width,
                          double height)
{
    drawRecBorder(shape, width, height, thickness, color, alpha);
}

void ComUtils::clearChild(QQuickItem* container)
{
    removeChildren(container);
}

} // namespace quillo
