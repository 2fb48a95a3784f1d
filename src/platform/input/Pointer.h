#pragma once

#include "core/Clock.h"
#include "core/Event.h"

#include <QQuickItem>

namespace quillo {

/// The one pointer, whether a mouse or a finger moves it. Sends the PointerEvents, drags an item and shapes
/// the cursor.
class Pointer {
public:
    void move(const QPointF& position);
    void press(const QPointF& position);
    void release(const QPointF& position);
    /// The mouse has left the window, or the finger the glass.
    void leave();

    QPointF position() const { return _position; }
    bool isPressed() const { return !_pressed.isEmpty(); }
    QPointF pressPosition() const { return _pressPosition; }
    Duration pressTime() const { return _pressTime; }
    /// The item that was pressed or, if that is gone, its nearest ancestor still on the stage.
    QQuickItem* pressedItem() const;

    /// Whether the press, or else the hovering pointer, is a stock item's to handle.
    bool isWithStockItem() const { return isPressed() ? _stockItemPressed : _stockItemHovered; }
    /// Whether the press has turned into a drag, a scroll or the like.
    bool isTaken() const { return _clickCancelled || _dragged; }

    void startDrag(QQuickItem* item);
    void stopDrag(const QQuickItem* item);
    void cancelClick() { _clickCancelled = true; }

private:
    /// An item and its ancestors, innermost first.
    using Chain = QList<QPointer<QQuickItem>>;

    static Chain chainOf(QQuickItem* item);

    Chain hoverAt(const QPointF& position);
    void setHovered(const Chain& chain);
    void sendToEach(const Chain& items, const Chain& except, EventType type) const;
    void click(QQuickItem* target);
    void dropFocusOutside(const Chain& chain) const;

    QPointF _position;
    Chain _hovered;
    Chain _pressed;
    QPointF _pressPosition;
    Duration _pressTime{};
    bool _stockItemHovered = false;
    bool _stockItemPressed = false;
    bool _clickCancelled = false;

    QPointer<QQuickItem> _dragged;
    QPointF _dragOffset;

    QPointer<QQuickItem> _lastClicked;
    QPointF _lastClickPosition;
    Duration _lastClickTime{};
};

} // namespace quillo
