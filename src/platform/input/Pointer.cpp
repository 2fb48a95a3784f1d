/*
 * Compares the chain of items under the pointer with the chain that was pressed, and sends the
 * pointer events that follow from the difference. Moves, presses and releases first go through
 * hoverAt(), which finds the item, shapes the cursor and sends the roll events. The pressed chain
 * is kept until release(), which uses it to tell a click from a release outside. Whatever turns
 * the press into something else calls cancelClick() in between.
 */
#include "input/Pointer.h"

#include "display/Stage.h"
#include "input/HitTest.h"
#include "input/InputEvents.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace quillo {

namespace {

// Wide enough for two taps of a finger.
constexpr qreal doubleClickReach = 32;

// The item itself counts too. Ancestors that are not Nodes are passed over.
Node* nearestNode(QQuickItem* item, bool (Node::*flag)() const)
{
    for (; item; item = item->parentItem()) {
        if (auto* node = qobject_cast<Node*>(item); node && (node->*flag)())
            return node;
    }
    return nullptr;
}

bool isInFlickableThatIs(const char* property, const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable") && item->property(property).toBool())
            return true;
    }
    return false;
}

} // namespace

void Pointer::move(const QPointF& position)
{
    if (_dragged && _dragged->parentItem())
        _dragged->setPosition(_dragged->parentItem()->mapFromScene(position) + _dragOffset);
    // Past Qt's drag distance the stroke scrolls the list, so letting go must not click the item
    // under it.
    if (isPressed() && _stockItemPressed && isInFlickableThatIs("interactive", pressedItem()) &&
        QLineF(_pressPosition, position).length() > QGuiApplication::styleHints()->startDragDistance()) {
        cancelClick();
    }

    if (const auto target = hoverAt(position).constFirst())
        dispatchEvent(target, PointerEvent(PointerEvent::MOVE, position));
}

void Pointer::press(const QPointF& position)
{
    _pressed = hoverAt(position);
    _pressPosition = position;
    _pressTime = Clock::instance().now();
    // A press on a list that is still coasting only stops it.
    _clickCancelled = isInFlickableThatIs("flicking", pressedItem());
    // Done before PRESS goes out, so that a listener may give the focus to an item of its choice
    // and keep it.
    dropFocusOutside(_pressed);

    PointerEvent event(PointerEvent::PRESS, position);
    dispatchEvent(pressedItem(), event);
    // Read after the dispatch, because a listener that stops the event withholds the press from
    // the stock item.
    _stockItemPressed = _stockItemHovered && !event.isStopped();
}

void Pointer::release(const QPointF& position)
{
    const Chain chain = hoverAt(position);
    // Emptied before RELEASE is sent, so its listeners already find the pointer up.
    const Chain pressed = std::exchange(_pressed, {});
    if (chain.first())
        dispatchEvent(chain.first(), PointerEvent(PointerEvent::RELEASE, position));
    sendToEach(pressed, chain, PointerEvent::RELEASE_OUTSIDE);

    // The pressed chain runs from the inside out, so this finds the innermost common item. A press
    // on a button's label that ends on the button's background clicks the button.
    const auto underBoth = std::ranges::find_if(
        pressed, [&](const auto& item) { return item && item->window() && chain.contains(item); });
    if (!_clickCancelled && underBoth != pressed.end())
        click(*underBoth);
}

void Pointer::leave()
{
    if (!isPressed())
        setHovered({});
}

QQuickItem* Pointer::pressedItem() const
{
    const auto found =
        std::ranges::find_if(_pressed, [](const auto& item) { return item && item->window(); });
    return found == _pressed.end() ? stage() : found->data();
}

void Pointer::startDrag(QQuickItem* item)
{
    _dragged = item;
    // Kept in the parent's coordinates: an item at x 100 grabbed at 130 has the offset -30, and a
    // pointer at 150 then puts it at 120.
    if (item->parentItem())
        _dragOffset = item->position() - item->parentItem()->mapFromScene(_position);
}

void Pointer::stopDrag(const QQuickItem* item)
{
    if (_dragged == item)
        _dragged = nullptr;
}

Pointer::Chain Pointer::chainOf(QQuickItem* item)
{
    Chain chain;
    for (; item; item = item->parentItem())
        chain.append(item);
    return chain;
}

Pointer::Chain Pointer::hoverAt(const QPointF& position)
{
    _position = position;
    QQuickItem* target = stage()->itemAt(position);
    const Qt::CursorShape cursor =
        nearestNode(target, &Node::handCursor) ? Qt::PointingHandCursor : target->cursor().shape();
    if (QWindow* window = stage()->window(); window->cursor().shape() != cursor)
        window->setCursor(cursor);

    Chain chain = chainOf(target);
    setHovered(chain);
    return chain;
}

void Pointer::setHovered(const Chain& chain)
{
    _stockItemHovered = !chain.isEmpty() && takesOwnInput(chain.first());
    // Stored before the events go out, so a listener that asks about the pointer sees the new
    // state. Items in both chains get neither event. Rolling out runs from the inside outwards,
    // rolling over from the outside inwards.
    const Chain before = std::exchange(_hovered, chain);
    sendToEach(before, chain, PointerEvent::ROLL_OUT);
    sendToEach(Chain(chain.rbegin(), chain.rend()), before, PointerEvent::ROLL_OVER);
}

void Pointer::sendToEach(const Chain& items, const Chain& except, EventType type) const
{
    for (const auto& item : items) {
        if (item && !except.contains(item))
            dispatchEvent(item, PointerEvent(type, _position, false));
    }
}

void Pointer::click(QQuickItem* target)
{
    const Duration now = Clock::instance().now();
    // The node is compared, not the target, so clicks on two different children of it can make a
    // double click.
    Node* doubleClickable = nearestNode(target, &Node::doubleClickEnabled);
    const bool isDouble =
        doubleClickable && doubleClickable == _lastClicked &&
        now - _lastClickTime <= Duration(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        QLineF(_lastClickPosition, _position).length() <= doubleClickReach;

    // Forgotten after a double click, so four quick clicks give CLICK, DOUBLE_CLICK, CLICK,
    // DOUBLE_CLICK.
    _lastClicked = isDouble ? nullptr : doubleClickable;
    _lastClickPosition = _position;
    _lastClickTime = now;
    dispatchEvent(target,
                  PointerEvent(isDouble ? PointerEvent::DOUBLE_CLICK : PointerEvent::CLICK, _position));
}

void Pointer::dropFocusOutside(const Chain& chain) const
{
    // Qt moves the focus only to items that ask for it, but a press anywhere else must end text entry too.
    QQuickItem* focus = stage()->window()->activeFocusItem();
    if (focus && !chain.contains(focus))
        focus->setFocus(false);
}

} // namespace quillo
