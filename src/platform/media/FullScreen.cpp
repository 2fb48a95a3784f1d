#include "media/FullScreen.h"

#include "controls/Qml.h"
#include "display/Stage.h"
#include "input/InputEvents.h"

namespace quillo {

FullScreen::FullScreen(QQuickItem* item)
    : _item(item)
    , _window(item->window())
    , _windowStates(_window->windowStates())
    , _hasFilledScreen(_windowStates.testFlag(Qt::WindowFullScreen))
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
    // A size that the item's owner gives it meanwhile, as the window changes, is the one for its place.
    connect(item, &QQuickItem::widthChanged, this, [this] {
        if (_item->width() != _popUp.width()) {
            _placeholder.setWidth(_item->width());
            _item->setWidth(_popUp.width());
        }
    });
    connect(item, &QQuickItem::heightChanged, this, [this] {
        if (_item->height() != _popUp.height()) {
            _placeholder.setHeight(_item->height());
            _item->setHeight(_popUp.height());
        }
    });
    _window->setWindowStates(_windowStates | Qt::WindowFullScreen);

    // What listens on the stage would act on something that is out of sight.
    for (const EventType type : {SwipeEvent::SWIPE, WheelEvent::WHEEL, ZoomEvent::ZOOM, PointerEvent::PRESS})
        addEventListener(&_popUp, type, this, [](Event& event) { event.stopPropagation(); });

    addEventListener(&_placeholder, Node::REMOVED_FROM_STAGE, this, &FullScreen::dismiss);
    addEventListener(stage(), KeyEvent::KEY_UP, this, [this](KeyEvent& event) {
        if (event.key == Qt::Key_Escape)
            dismiss();
    });
    // The window's state is the one asked for until the window manager reports what it has made of that, by
    // way of other states, maybe, such as none at all on the way from maximised to the full screen.
    _window->installEventFilter(this);
}

FullScreen::~FullScreen()
{
    _popUp.disconnect(_item);
    _item->disconnect(this);
    _item->setParentItem(_placeholder.parentItem());
    if (_placeholder.parentItem())
        _item->stackBefore(&_placeholder);
    _item->setPosition(_placeholder.position());
    _item->setSize(_placeholder.size());

    if (_window) {
        _window->removeEventFilter(this);
        _window->setWindowStates(_windowStates);
    }
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && event->type() == QEvent::WindowStateChange) {
        if (_window->windowStates().testFlag(Qt::WindowFullScreen))
            _hasFilledScreen = true;
        else if (_hasFilledScreen)
            dismiss();
    }
    return false;
}

void FullScreen::dismiss()
{
    dispatchEvent(this, Event(DISMISS));
}

} // namespace quillo
