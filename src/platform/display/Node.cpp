#include "display/Node.h"

#include "display/Projection.h"

namespace quillo {

Node::Node(QQuickItem* parent)
    : QQuickItem(nullptr)
{
    setTransformOrigin(TopLeft);
    // Only now, or itemChange() would not hear that the parent is on the stage.
    setParent(parent);
    setParentItem(parent);
}

void Node::setDepth(qreal depth)
{
    _depth = depth;
    updateProjection();
    emit placementChanged();
}

void Node::setRotationY(qreal degrees)
{
    _rotationY = degrees;
    updateProjection();
    emit placementChanged();
}

void Node::setPerspective(const Perspective& perspective)
{
    _perspective = perspective;
    for (Node* node : descendants<Node>(this))
        node->updateProjection();
}

void Node::setMouseEnabled(bool enabled)
{
    setInputFlag(_mouseEnabled, enabled);
}

void Node::setMouseChildren(bool enabled)
{
    setInputFlag(_mouseChildren, enabled);
}

void Node::setPointerInput(bool enabled)
{
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

void Node::setCatchesPointer(bool catches)
{
    setInputFlag(_catchesPointer, catches);
}

void Node::setDoubleClickEnabled(bool enabled)
{
    setInputFlag(_doubleClickEnabled, enabled);
}

void Node::setHandCursor(bool shown)
{
    setInputFlag(_handCursor, shown);
}

void Node::setInputFlag(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        emit inputChanged();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;

    updateProjection();
    // Qt is in the middle of changing the tree, so no listener may run now. The functions of DisplayTree.h
    // announce as soon as it is done; this catches the moves that Qt makes by itself, as for a list's rows.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (_announcedOnStage != isOnStage())
                announceStageChanges(this);
        },
        Qt::QueuedConnection);
}

void Node::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.topLeft() != oldGeometry.topLeft())
        updateProjection();
    if (newGeometry.size() != oldGeometry.size())
        dispatchEvent(this, Event(RESIZE));
}

void Node::updateProjection()
{
    if (!_projection && _depth == 0 && _rotationY == 0)
        return;
    if (!_projection) {
        _projection = new Projection(this);
        _projection->appendToItem(this);
    }
    _projection->follow(*this);
}

} // namespace quillo
