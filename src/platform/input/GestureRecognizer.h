#pragma once

#include "input/InputEvents.h"

#include <QNativeGestureEvent>
#include <QTouchEvent>

namespace quillo {

class Pointer;

/// Lets the first finger move the pointer, and finds swipes and pinches in touch and trackpad input.
class GestureRecognizer {
public:
    explicit GestureRecognizer(Pointer& pointer)
        : _pointer(pointer)
    {
    }

    void touch(const QTouchEvent& event);
    void trackpad(const QNativeGestureEvent& event);

private:
    void pinch(const QLineF& fingers);
    void zoom(const QPointF& centre, qreal scale);
    void endZoom();
    void lift(const QPointF& position);
    static void swipe(QQuickItem* target, const QPointF& position, const QPointF& stroke);

    Pointer& _pointer;
    int _firstFinger = -1;
    bool _zooming = false;
    QPointer<QQuickItem> _zoomTarget;
    QPointF _zoomCentre;
    qreal _fingerSpan = 1;
};

} // namespace quillo
