/*
 * Moves items about the tree and then tells the nodes concerned whether they have come onto the
 * stage or left it. addChild(), removeChild() and removeChildren() come down to addChildAt() or
 * removeFromParent(), which finish their change before they call announceStageChanges(). That one
 * compares a node's last announced state with its present one, so a call with nothing new sends
 * nothing.
 */
#include "display/DisplayTree.h"

#include "display/Node.h"

#include <algorithm>

namespace quillo {

void addChild(QQuickItem* parent, QQuickItem* child)
{
    addChildAt(parent, child, std::numeric_limits<int>::max());
}

void addChildAt(QQuickItem* parent, QQuickItem* child, int index)
{
    if (child->parentItem() != parent) {
        removeFromParent(child);
        child->setParentItem(parent);
    }

    // The index counts the siblings without the child. Moving A to 1 in A, B, C leaves B and C,
    // and A goes before C: B, A, C.
    QList<QQuickItem*> siblings = parent->childItems();
    siblings.removeOne(child);
    if (index < siblings.size())
        child->stackBefore(siblings.at(std::max(index, 0)));
    else if (!siblings.isEmpty())
        child->stackAfter(siblings.last());
    announceStageChanges(child);
}

void removeChild(const QQuickItem* parent, QQuickItem* child)
{
    if (child && child->parentItem() == parent)
        removeFromParent(child);
}

void removeFromParent(QQuickItem* child)
{
    if (!child->parentItem())
        return;
    child->setParentItem(nullptr);
    announceStageChanges(child);
}

void removeChildren(QQuickItem* parent)
{
    const QList<QQuickItem*> items = parent->childItems();
    // Guarded pointers, because a listener may delete a sibling yet to come; removeChild() skips
    // those gone or moved.
    const std::vector<QPointer<QQuickItem>> children(items.rbegin(), items.rend());
    for (const auto& child : children)
        removeChild(parent, child);
}

int childIndex(const QQuickItem* parent, const QQuickItem* child)
{
    return int(parent->childItems().indexOf(child));
}

QList<QQuickItem*> stackedChildren(const QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    const auto isBelow = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    if (!std::is_sorted(children.cbegin(), children.cend(), isBelow))
        std::stable_sort(children.begin(), children.end(), isBelow);
    return children;
}

void announceStageChanges(QQuickItem* root)
{
    // Listeners move and delete nodes, so each is looked at afresh when its turn comes.
    const std::vector<Node*> found = descendants<Node>(root);
    const std::vector<QPointer<Node>> nodes(found.begin(), found.end());

    std::vector<QPointer<Node>> newcomers;
    for (const auto& node : nodes) {
        if (!node || node->_announcedOnStage == node->isOnStage())
            continue;
        // Noted before the dispatch, so that a listener which edits the tree does not get the same
        // change announced twice.
        node->_announcedOnStage = node->isOnStage();
        if (!std::exchange(node->_created, true))
            newcomers.push_back(node);
        dispatchEvent(node, Event(node->isOnStage() ? Node::ADDED_TO_STAGE : Node::REMOVED_FROM_STAGE));
    }
    for (auto node = newcomers.rbegin(); node != newcomers.rend(); ++node) {
        if (*node)
            dispatchEvent(*node, Event(Node::CREATION_COMPLETE));
    }
}

} // namespace quillo
