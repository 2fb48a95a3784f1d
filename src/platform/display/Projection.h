#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace quillo {

class Node;

/// Draws a node's plane, at its depth and turn, into its parent's plane. The matrix is a plain 2D projective
/// one, so Qt maps points through it in both directions and every scene graph back end can draw it.
class Projection : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void follow(const Node& node);
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QMatrix4x4 _matrix;
};

} // namespace quillo
