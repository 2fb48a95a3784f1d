/*
 * One content item holds the declared children and moves between the skin's group, once a skin is
 * attached, and the container itself, before that skin goes.
 */
#include "controls/SkinnableContainer.h"

#include "controls/Qml.h"

namespace quillo {

SkinnableContainer::SkinnableContainer(QQuickItem* parent)
    : SkinHost(parent)
{
    showContentIn(this);
}

QQmlListProperty<QObject> SkinnableContainer::content() const
{
    return _contentItem->property("data").value<QQmlListProperty<QObject>>();
}

void SkinnableContainer::skinAttached()
{
    if (QQuickItem* group = part("contentGroup"))
        showContentIn(group);
}

void SkinnableContainer::skinDetaching()
{
    showContentIn(this);
}

void SkinnableContainer::showContentIn(QQuickItem* group)
{
    // Cuts the old parent's connections to the content item, so that its later changes no longer
    // reach it.
    disconnect(_contentItem->parentItem(), nullptr, _contentItem, nullptr);
    _contentItem->setParentItem(group);
    fillParent(_contentItem, group);
}

} // namespace quillo
