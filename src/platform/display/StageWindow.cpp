/*
 * Receives the window's events, turns them into the stage's own input and decides which of them Qt
 * still gets. Mouse and touch go to _pointer and _gestures, and pass on to Qt only when a stock
 * item is involved; wheel turns and key releases are dispatched straight to an item. The window
 * also drives the clock: a frame request becomes requestUpdate(), and the update event that
 * follows runs the frame.
 */
#include "display/StageWindow.h"

#include "core/Clock.h"
#include "core/LifeCycle.h"
#include "display/Stage.h"
#include "input/HitTest.h"
#include "input/InputEvents.h"
#include "pictures/Presenter.h"

#include <QGuiApplication>

namespace quillo {

namespace {

constexpr int linesPerNotch = 3;

} // namespace

StageWindow::StageWindow()
{
    Clock::instance().setFrameRequest([this] { requestUpdate(); });
    Presenter::instance().attach(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        dispatchEvent(&LifeCycle::instance(),
                      Event(state == Qt::ApplicationActive ? LifeCycle::ACTIVATE : LifeCycle::DEACTIVATE));
    });
}

StageWindow::~StageWindow()
{
    // The clock's callback holds this window's address, so it must not outlast the window.
    Clock::instance().setFrameRequest({});
}

bool StageWindow::event(QEvent* event)
{
    bool forward = true;
    switch (event->type()) {
    case QEvent::UpdateRequest:
        Clock::instance().runFrame();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        forward = handleMouse(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Qt gets the event here rather than below, so that it ends up accepted even if no item
        // took it.
        if (handleTouch(*static_cast<QTouchEvent*>(event)))
            QQuickWindow::event(event);
        forward = false; // Qt would repeat a touch that nobody accepted as mouse input.
        break;
    case QEvent::Wheel:
        forward = handleWheel(*static_cast<QWheelEvent*>(event));
        break;
    case QEvent::NativeGesture:
        _gestures.trackpad(*static_cast<QNativeGestureEvent*>(event));
        break;
    case QEvent::Leave:
        _pointer.leave();
        break;
    case QEvent::KeyRelease:
        handleKeyRelease(*static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }

    if (forward)
        return QQuickWindow::event(event);
    event->accept();
    return true;
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    emit resized();
}

bool StageWindow::handleMouse(const QMouseEvent& event)
{
    // Read before the pointer changes state, so that Qt also gets the release that ends a stock
    // item's hold.
    const bool wasWithStockItem = _pointer.isWithStockItem();
    if (event.type() == QEvent::MouseMove) {
        _pointer.move(event.position());
        return wasWithStockItem || _pointer.isWithStockItem();
    }
    // Other buttons stop here and reach neither the pointer nor Qt.
    if (event.button() != Qt::LeftButton)
        return false;

    if (event.type() == QEvent::MouseButtonRelease) {
        _pointer.release(event.position());
        return wasWithStockItem;
    }
    // Qt reports a double click in addition to its second press.
    if (event.type() == QEvent::MouseButtonPress)
        _pointer.press(event.position());
    return _pointer.isWithStockItem();
}

bool StageWindow::handleTouch(const QTouchEvent& event)
{
    // Some trackpads report their fingers beside the mouse input that they make.
    if (event.device()->type() == QInputDevice::DeviceType::TouchPad)
        return false;
    const bool wasWithStockItem = _pointer.isPressed() && _pointer.isWithStockItem();
    _gestures.touch(event);
    return wasWithStockItem || _pointer.isWithStockItem();
}

bool StageWindow::handleWheel(const QWheelEvent& event)
{
    QQuickItem* target = stage()->itemAt(event.position());
    // Asked before the dispatch, as a listener may delete the target.
    const bool isOverScrollingItem = scrollsByWheel(target);

    // Trackpads and fine wheels turn by fractions of a notch, which add up.
    _wheelRemainder += event.angleDelta().y();
    // With 120 units to a notch, three turns of 50 give 0, 0 and 1 notch and leave 30. Division
    // truncates towards zero, so turns the other way add up alike.
    const int notches = _wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    _wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;

    WheelEvent wheel(event.position(), notches * linesPerNotch);
    if (notches != 0)
        dispatchEvent(target, wheel);
    // A turn short of a notch is not dispatched and so cannot be stopped; a scrolling item still
    // gets it.
    return isOverScrollingItem && !wheel.isStopped();
}

void StageWindow::handleKeyRelease(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    QQuickItem* focus = activeFocusItem();
    // Keys go to the stage itself when nothing inside it has the focus.
    dispatchEvent(focus && stage()->isAncestorOf(focus) ? focus : stage(), KeyEvent(Qt::Key(event.key())));
}

} // namespace quillo
