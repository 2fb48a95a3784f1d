#include "input/HitTest.h"

#include "display/Node.h"

namespace quillo {

namespace {

bool acceptsQtInput(const QQuickItem* item)
{
    // A Text accepts the mouse for the sake of links, which plain text has none of.
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

QPointF localPosition(const QQuickItem* item, const QPointF& position)
{
    // An item that stands edge-on, or has no scale, is nowhere.
    bool invertible = false;
    const QTransform toItem = item->itemTransform(nullptr, nullptr).inverted(&invertible);
    return invertible ? toItem.map(position) : QPointF(-qInf(), -qInf());
}

} // namespace

QQuickItem* hitTest(QQuickItem* root, const QPointF& position)
{
    const auto* node = qobject_cast<Node*>(root);
    const bool self = !node || node->mouseEnabled();
    const bool children = !node || node->mouseChildren();
    if (!root->isVisible() || !root->isEnabled() || (!self && !children))
        return nullptr;
    if (root->clip() && !root->clipRect().contains(localPosition(root, position)))
        return nullptr;

    const QList<QQuickItem*> stack = stackedChildren(root);
    for (auto child = stack.rbegin(); child != stack.rend(); ++child) {
        if (QQuickItem* hit = hitTest(*child, position))
            return children ? hit : root;
    }

    if (node && node->catchesPointer())
        return self && root->QQuickItem::contains(localPosition(root, position)) ? root : nullptr;
    const bool isSolid = root->flags().testFlag(QQuickItem::ItemHasContents) || acceptsQtInput(root);
    return self && isSolid && root->contains(localPosition(root, position)) ? root : nullptr;
}

bool takesOwnInput(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (acceptsQtInput(item))
            return true;
    }
    return false;
}

bool scrollsByWheel(const QQuickItem* item)
{
    // The wheel turns about a horizontal axis, and Qt's views take it only to move their content down and up.
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickWebEngineView"))
            return true;
        if (item->inherits("QQuickFlickable")) {
            const QMetaObject* type = item->metaObject();
            const QMetaEnum directions = type->enumerator(type->indexOfEnumerator("FlickableDirection"));
            if (item->property("flickableDirection").toInt() != directions.keyToValue("HorizontalFlick"))
                return true;
        }
    }
    return false;
}

} // namespace quillo
