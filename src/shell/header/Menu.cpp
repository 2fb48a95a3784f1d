/*
 * Keeps the view state of a header menu and sends its commands as MenuEvents from the menu itself.
 */
#include "header/Menu.h"

#include "events/MenuEvent.h"
#include "input/InputEvents.h"
#include "settings/DeviceInfo.h"

namespace quillo {

Menu::Menu(QString initialState, QQuickItem* parent)
    : LayoutHost(parent)
    , _currentState(std::move(initialState))
{
    addEventListener(this, PointerEvent::PRESS, this, [](Event& press) { press.stopPropagation(); });
}

void Menu::setCurrentState(const QString& state)
{
    // The new state is stored before the comparison with the old one, so slots of the signal
    // already read it.
    if (std::exchange(_currentState, state) != state)
        emit currentStateChanged();
}

qreal Menu::deviceFactor()
{
    return DeviceInfo::getInstance().factor();
}

void Menu::raiseCommand(EventType type)
{
    dispatchEvent(this, MenuEvent(type));
}

} // namespace quillo
