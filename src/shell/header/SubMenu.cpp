/*
 * Maps each button of the layout to one MenuEvent, which goes out through Menu::raiseCommand().
 */
#include "header/SubMenu.h"

#include "events/MenuEvent.h"
#include "input/InputEvents.h"
#include "settings/Settings.h"

namespace quillo {

SubMenu::SubMenu(QQuickItem* parent)
    : Menu(mobile, parent)
{
    loadLayout("Quillo/Shell/header/SubMenuLayout");

    const auto raiseOnClick = [this](const char* button, EventType command) {
        // The command is captured by value, because the listener outlives this call.
        addEventListener(part(button), PointerEvent::CLICK, this, [this, command] { raiseCommand(command); });
    };
    raiseOnClick("btnCollect", MenuEvent::OPEN_COLLECTION_CLICK);
    raiseOnClick("btnInfo", MenuEvent::INFO_CLICK);
    raiseOnClick("btnMinApp", MenuEvent::MIN_APP_CLICK);
    raiseOnClick("btnMaxApp", MenuEvent::MAX_APP_CLICK);
    raiseOnClick("btnExitApp", MenuEvent::EXIT_APP_CLICK);

    // The address is read once the menu is complete, not while it is constructed; without one, the
    // button leaves the layout.
    addEventListener(this, CREATION_COMPLETE, this, [this] {
        if (Settings::getInstance().infoUrl().isEmpty())
            removeFromParent(part("btnInfo"));
    });
}

} // namespace quillo
