#pragma once

// Edits of the display tree, for nodes and stock items alike. They never change who owns an item, and every
// Node that they bring onto the stage or take off it has been told so by the time they return.

#include <QQuickItem>

#include <vector>

namespace quillo {

/// Shows `child` on top of the children of `parent`, taking it from wherever it was. Within one parent it is
/// only restacked.
void addChild(QQuickItem* parent, QQuickItem* child);
/// The same, at a place in the stacking order; 0 is the bottom.
void addChildAt(QQuickItem* parent, QQuickItem* child, int index);
/// Takes `child` off `parent`; nothing if it is null or shown somewhere else.
void removeChild(const QQuickItem* parent, QQuickItem* child);
void removeFromParent(QQuickItem* child);
/// Removes every child, from the top down.
void removeChildren(QQuickItem* parent);

/// The place of `child` in the stacking order of `parent`, or -1.
int childIndex(const QQuickItem* parent, const QQuickItem* child);
/// The children as they are drawn, bottom first: in their order, unless some have a `z`.
QList<QQuickItem*> stackedChildren(const QQuickItem* parent);

/// Tells the nodes at and below `root` of an arrival on the stage, or a departure, that they have not heard
/// of.
void announceStageChanges(QQuickItem* root);

/// The nodes of class T at and below `root`, parents first; for QQuickItem, every item.
template <typename T>
std::vector<T*> descendants(QQuickItem* root)
{
    std::vector<T*> found;
    for (QList<QQuickItem*> open{root}; !open.isEmpty();) {
        QQuickItem* item = open.takeLast();
        // The web engine's items have no run-time type information, and would crash a dynamic_cast.
        const bool mayMatch = std::is_same_v<T, QQuickItem> || item->inherits("quillo::Node");
        if (auto* match = mayMatch ? dynamic_cast<T*>(item) : nullptr)
            found.push_back(match);
        const QList<QQuickItem*> children = item->childItems();
        std::copy(children.rbegin(), children.rend(), std::back_inserter(open));
    }
    return found;
}

} // namespace quillo
