/*
 * Turns touch points and trackpad gestures into calls on the Pointer and into swipe and zoom
 * events for items. One finger drives the Pointer through press, move and release; once two are
 * down, the click is cancelled and the touch becomes a zoom, sent step by step to the item where
 * it began. Trackpad gestures arrive already recognised and join at zoom(), endZoom() and swipe().
 */
#include "input/GestureRecognizer.h"

#include "display/Stage.h"
#include "input/Pointer.h"

#include <QtMath>

namespace quillo {

namespace {

// Measured along the longer axis, so a stroke of 30 by 30 is too short although it covers 42.
constexpr qreal shortestSwipe = 40;
constexpr Duration longestSwipe = 600ms;

} // namespace

void GestureRecognizer::touch(const QTouchEvent& event)
{
    // The pointer must still be released, or it would stay pressed. With the click cancelled,
    // lift() makes no swipe of it either.
    if (event.type() == QEvent::TouchCancel) {
        _pointer.cancelClick();
        return lift(_pointer.position());
    }

    if (event.type() == QEvent::TouchBegin) {
        _firstFinger = event.points().first().id();
        _pointer.press(event.points().first().position());
    }

    QList<QPointF> fingers;
    QPointF position = _pointer.position();
    for (const QEventPoint& point : event.points()) {
        // A finger just lifted is still listed. It no longer counts, but its position is where
        // lift() ends the stroke.
        if (point.state() != QEventPoint::Released)
            fingers.append(point.position());
        if (point.id() == _firstFinger)
            position = point.position();
    }

    if (fingers.isEmpty())
        lift(position);
    else if (fingers.size() >= 2)
        pinch({fingers.at(0), fingers.at(1)});
    else if (_zooming)
        endZoom();
    else if (_firstFinger >= 0 && position != _pointer.position())
        _pointer.move(position);
}

void GestureRecognizer::trackpad(const QNativeGestureEvent& event)
{
    if (event.gestureType() == Qt::ZoomNativeGesture) {
        zoom(event.position(), 1 + event.value());
    } else if (event.gestureType() == Qt::EndNativeGesture) {
        endZoom();
    } else if (event.gestureType() == Qt::SwipeNativeGesture) {
        const qreal angle = qDegreesToRadians(event.value());
        // The angle runs counterclockwise while y grows downwards, hence the minus: 90 degrees
        // gives (0, -1), a swipe upwards.
        swipe(stage()->itemAt(event.position()), event.position(), {std::cos(angle), -std::sin(angle)});
    }
}

void GestureRecognizer::pinch(const QLineF& fingers)
{
    // From here on, no finger of this touch moves the pointer.
    _firstFinger = -1;
    _pointer.cancelClick();
    const qreal span = std::max(fingers.length(), 1.0);
    const qreal previousSpan = std::exchange(_fingerSpan, span);
    // The first step has no earlier span of this pinch to compare with, so it sends 1. After that,
    // fingers going from 100 to 150 apart send 1.5.
    zoom(fingers.center(), _zooming ? span / previousSpan : 1);
}

void GestureRecognizer::zoom(const QPointF& centre, qreal scale)
{
    _zoomCentre = centre;
    const bool begins = !std::exchange(_zooming, true);
    // The target is chosen once, so the zoom stays with its item when the fingers slide off it.
    if (begins)
        _zoomTarget = stage()->itemAt(centre);
    if (_zoomTarget)
        dispatchEvent(_zoomTarget,
                      ZoomEvent(centre, begins ? ZoomEvent::Step::Begin : ZoomEvent::Step::Update, scale));
}

void GestureRecognizer::endZoom()
{
    if (std::exchange(_zooming, false) && _zoomTarget)
        dispatchEvent(_zoomTarget, ZoomEvent(_zoomCentre, ZoomEvent::Step::End));
}

void GestureRecognizer::lift(const QPointF& position)
{
    endZoom();
    if (!_pointer.isPressed())
        return;

    const QPointF stroke = position - _pointer.pressPosition();
    if (!_pointer.isTaken() && Clock::instance().now() - _pointer.pressTime() <= longestSwipe &&
        std::max(std::abs(stroke.x()), std::abs(stroke.y())) >= shortestSwipe) {
        // The swipe must go out before release(), which forgets the pressed item.
        _pointer.cancelClick();
        swipe(_pointer.pressedItem(), _pointer.pressPosition(), stroke);
    }
    _pointer.release(position);
    _pointer.leave();
}

void GestureRecognizer::swipe(QQuickItem* target, const QPointF& position, const QPointF& stroke)
{
    const auto sign = [](qreal length) { return length > 0 ? 1 : -1; };
    if (std::abs(stroke.x()) >= std::abs(stroke.y()))
        dispatchEvent(target, SwipeEvent(position, sign(stroke.x()), 0));
    else
        dispatchEvent(target, SwipeEvent(position, 0, sign(stroke.y())));
}

} // namespace quillo
