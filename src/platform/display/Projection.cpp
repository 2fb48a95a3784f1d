#include "display/Projection.h"

#include "display/Node.h"

#include <QtMath>

namespace quillo {

void Projection::follow(const Node& node)
{
    // A half turn must be an exact mirror, or a leaf that lies flat would be resampled.
    const qreal radians = qDegreesToRadians(node.rotationY());
    const qreal sine = std::fmod(node.rotationY(), 180) == 0 ? 0 : std::sin(radians);

    QPointF centre;
    qreal inverseFocalLength = 0;
    for (QQuickItem* item = node.parentItem(); item; item = item->parentItem()) {
        if (const auto* viewer = qobject_cast<Node*>(item); viewer && viewer->perspective()) {
            const Perspective& view = *viewer->perspective();
            inverseFocalLength = std::tan(qDegreesToRadians(view.fieldOfView / 2)) / (view.viewWidth / 2);
            centre = viewer->mapToItem(node.parentItem(), view.centre) - node.position();
            break;
        }
    }

    // A point (x, y) of the node is drawn smaller, towards the centre, by the factor 1 + offset + slope * x.
    const qreal slope = -sine * inverseFocalLength;
    const qreal offset = node.depth() * inverseFocalLength;
    _matrix = QTransform(std::cos(radians) + centre.x() * slope, centre.y() * slope, slope, //
                         0, 1, 0,                                                           //
                         centre.x() * offset, centre.y() * offset, 1 + offset);
    _matrix.optimize();
    update();
}

void Projection::applyTo(QMatrix4x4* matrix) const
{
    *matrix *= _matrix;
}

} // namespace quillo
