/*
 * Binds a row or tile to the nearest CollectionList above it in the item tree. A new parent starts
 * the search; once found, the list sets the size, and its selection and lifting are passed on as
 * statusChanged. Pressing the handle first selects the entry in the list, then has the list hold
 * it at the pointer's position.
 */
#include "collection/CollectionRenderer.h"

#include "input/InputEvents.h"

namespace quillo {

CollectionRenderer::CollectionRenderer(QQuickItem* parent)
    : LayoutHost(parent)
{
    setCatchesPointer(true);
    setHandCursor(true);
    addEventListener(this, PointerEvent::ROLL_OVER, this, [this] { setHovered(true); });
    addEventListener(this, PointerEvent::ROLL_OUT, this, [this] { setHovered(false); });
    // isLifted() compares record() with the lifted record, so new data can change the status
    // without any word from the list.
    connect(this, &CollectionRenderer::dataChanged, this, &CollectionRenderer::statusChanged);
}

void CollectionRenderer::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutHost::itemChange(change, data);
    if (change == ItemParentHasChanged)
        joinList();
}

void CollectionRenderer::joinList()
{
    // While the list lives, later changes of parent neither search again nor connect a second
    // time.
    if (_list)
        return;
    // If no ancestor is a list, _list stays null and the next change of this item's own parent
    // tries again.
    for (QQuickItem* above = parentItem(); above && !_list; above = above->parentItem())
        _list = qobject_cast<CollectionList*>(above);
    if (!_list)
        return;

    const auto fit = [this] { setSize(_list->entrySize()); };
    fit();
    connect(_list, &CollectionList::gridChanged, this, fit);
    connect(_list, &CollectionList::selectedIndexChanged, this, &CollectionRenderer::statusChanged);
    connect(_list, &CollectionList::liftedChanged, this, &CollectionRenderer::statusChanged);
    emit statusChanged();
}

void CollectionRenderer::setIndex(int index)
{
    _index = index;
    emit statusChanged();
}

void CollectionRenderer::loadRenderer(const QString& name)
{
    loadLayout(name);
    addEventListener(part("btnDrag"), PointerEvent::PRESS, this, &CollectionRenderer::onHandlePress);
}

void CollectionRenderer::setHovered(bool hovered)
{
    _hovered = hovered;
    emit statusChanged();
}

void CollectionRenderer::onHandlePress(PointerEvent& event)
{
    // The list would scroll under the pointer if it heard of the press.
    event.stopPropagation();
    _list->setSelectedIndex(_index);
    _list->holdHandle(event.stagePosition);
}

} // namespace quillo
