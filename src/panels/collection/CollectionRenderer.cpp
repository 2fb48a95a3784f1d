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
    connect(this, &CollectionRenderer::dataChanged, this, &CollectionRenderer::statusChanged);
}

void CollectionRenderer::setList(CollectionList* list)
{
    _list = list;
    connect(list, &CollectionList::selectedIndexChanged, this, &CollectionRenderer::statusChanged);
    connect(list, &CollectionList::liftedChanged, this, &CollectionRenderer::statusChanged);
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
    _list->holdHandle(this, event.stagePosition);
}

} // namespace quillo
