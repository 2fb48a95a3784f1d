#include "media/FullScreen.h"

#include "controls/Qml.h"
#include "display/Stage.h"
#include "input/InputEvents.h"

namespace quillo {

FullScreen::FullScreen(QQuickItem* item)
    : _item(item)
    , _window(item->window())
    , _windowStates(_window->windowStates())
{
    _placeholder.setPosition(item->position());
    _placeholder.setSize(item->size());
    addChildAt(item->parentItem(), &_placeholder, childIndex(item->parentItem(), item));

    stage()->addPopUp(&_popUp);
    fillParent(&_popUp, stage());
    // Not addChild(), which would take the item off the stage in between.
    item->setParentItem(&_popUp);
    item->setPosition({});
    fillParent(item, &_popUp);
    _window->setWindowStates(_windowStates | Qt::WindowFullScreen);

    // What listens on the stage would act on something that is out of sight.
    for (const EventType type : {SwipeEvent::SWIPE, WheelEvent::WHEEL, ZoomEvent::ZOOM, PointerEvent::PRESS})
        addEventListener(&_popUp, type, this, [](Event& event) { event.stopPropagation(); });

    addEventListener(&_placeholder, Node::REMOVED_FROM_STAGE, this, &FullScreen::dismiss);
    addEventListener(stage(), KeyEvent::KEY_UP, this, [this](KeyEvent& event) {
        if (event.key == Qt::Key_Escape)
            dismiss();
    });
    connect(_window, &QWindow::windowStateChanged, this, [this] {
        if (!_window->windowStates().testFlag(Qt::WindowFullScreen))
            dismiss();
    });
}

FullScreen::~FullScreen()
{
    _popUp.disconnect(_item);
    _item->setParentItem(_placeholder.parentItem());
    if (_placeholder.parentItem())
        _item->stackBefore(&_placeholder);
    _item->setPosition(_placeholder.position());
    _item->setSize(_placeholder.size());

    if (_window) {
        _window->disconnect(this);
        _window->setWindowStates(_windowStates);
    }
}

void FullScreen::dismiss()
{
    dispatchEvent(this, Event(DISMISS));
}

} // namespace quillo
