#pragma once

#include "input/GestureRecognizer.h"
#include "input/Pointer.h"

#include <QQuickWindow>

namespace quillo {

/// The window behind the stage. It turns Qt's input into the events of InputEvents.h, lets Qt deliver an
/// event as well only where a stock item is to get it, and paces the clock's frames.
class StageWindow : public QQuickWindow {
    Q_OBJECT

public:
    StageWindow();
    ~StageWindow() override;

    Pointer& pointer() { return _pointer; }

signals:
    void resized();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each returns whether Qt is to deliver the event to its own items too.
    bool handleMouse(const QMouseEvent& event);
    bool handleTouch(const QTouchEvent& event);
    bool handleWheel(const QWheelEvent& event);
    void handleKeyRelease(const QKeyEvent& event);

    Pointer _pointer;
    GestureRecognizer _gestures{_pointer};
    int _wheelRemainder = 0;
};

} // namespace quillo
