/*
 * Ties three toggles to one view state and sends a MenuEvent for a click on them. The click
 * handlers go through choose(), which stores the state, redraws the toggles from it and only then
 * raises the command, so a listener already reads the new state.
 */
#include "header/MainMenu.h"

#include "controls/ToggleButton.h"
#include "events/MenuEvent.h"

namespace quillo {

MainMenu::MainMenu(QQuickItem* parent)
    : Menu(stateCover, parent)
{
    loadLayout("Quillo/Shell/header/MainMenuLayout");

    addEventListener(part("btnCover"), PointerEvent::CLICK, this,
                     [this] { choose(stateCover, MenuEvent::COVER_CLICK); });
    addEventListener(part("btnIndex"), PointerEvent::CLICK, this,
                     [this] { choose(stateIndex, MenuEvent::INDEX_CLICK); });
    addEventListener(part("btnTopic"), PointerEvent::CLICK, this, [this] {
        // In stateTopic a second click leads to stateBook, where no toggle is selected. The
        // command is TOPIC_CLICK both ways, so only currentState() tells them apart.
        choose(currentState() == stateTopic ? stateBook : stateTopic, MenuEvent::TOPIC_CLICK);
    });
    removeFromParent(part("btnIndex"));

    connect(this, &Menu::currentStateChanged, this, &MainMenu::showSelection);
    addEventListener(this, ADDED_TO_STAGE, this, &MainMenu::reset);
}

void MainMenu::reset()
{
    setCurrentState(stateCover);
    // Needed when the state was stateCover already, as no change signal then redraws the toggles.
    showSelection();
}

void MainMenu::choose(const QString& state, EventType command)
{
    setCurrentState(state);
    // The click has flipped its toggle, which a state that was current already has not put right.
    showSelection();
    raiseCommand(command);
}

void MainMenu::showSelection()
{
    part<ToggleButton>("btnCover")->setSelected(currentState() == stateCover);
    part<ToggleButton>("btnIndex")->setSelected(currentState() == stateIndex);
    part<ToggleButton>("btnTopic")->setSelected(currentState() == stateTopic);
}

} // namespace quillo
