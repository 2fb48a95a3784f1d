/*
 * Slides the menu bar in and out and passes the menus' commands on as events of its own. The sense
 * areas and the float button bring the bar down through showMenuBar(), and a timer, leaving the
 * bar or a click elsewhere sends it up through hideMenuBar(). A y of exactly 0 means that it is
 * fully down. A new state swaps the main menu, fades the content in and then runs hide(), which
 * leaves the bar standing if isFixed() holds.
 */
#include "header/HeaderBar.h"

#include "core/Tween.h"
#include "display/Stage.h"
#include "events/FloatMenuEvent.h"
#include "events/MenuEvent.h"
#include "input/InputEvents.h"
#include "settings/DeviceInfo.h"

namespace quillo {

namespace {

constexpr Duration slideTime = 1s;
constexpr Duration transitionTime = 200ms;
// How long the bar stays after it has slid down, after hide(), and after the pointer has left it.
constexpr Duration delayTime = 3s;
constexpr Duration hideDelay = 2s;
constexpr Duration rollOutDelay = 1s;

} // namespace

HeaderBar::HeaderBar(QQuickItem* parent)
    : LayoutHost(parent)
    , _deviceFactor(DeviceInfo::getInstance().factor())
{
    loadLayout("Quillo/Shell/header/HeaderBarLayout");
    _menuBar = part("menuBar");
    addChild(part("subMenuRow"), &_subMenu);
    // Stays hidden until onStateChangeComplete() knows whether the bar can slide away.
    _floatButton.setVisible(false);

    addEventListener(part("btnBookCase"), PointerEvent::CLICK, this,
                     [this] { dispatchEvent(this, MenuEvent(MenuEvent::BACK_TO_BOOKCASE_CLICK)); });
    relayCommands(subMenu(), {MenuEvent::OPEN_COLLECTION_CLICK, MenuEvent::INFO_CLICK,
                              MenuEvent::MIN_APP_CLICK, MenuEvent::MAX_APP_CLICK, MenuEvent::EXIT_APP_CLICK});

    listenOnSenseArea(part("gpSenseArea"));
    listenOnSenseArea(part("gpSenseArea2"));
    addEventListener(&_floatButton, FloatMenuEvent::FLOAT_BUTTON_RELEASE, this, &HeaderBar::showMenuBar);
    // Without this a click on the bar would reach the stage, where hideIfShown() would send the
    // bar away.
    addEventListener(_menuBar, PointerEvent::CLICK, this,
                     [](Event& click) { click.stopImmediatePropagation(); });
    addEventListener(_menuBar, PointerEvent::ROLL_OUT, this, [this] { hideMenuBar(rollOutDelay); });
    addEventListener(this, PointerEvent::RELEASE_OUTSIDE, this, &HeaderBar::hideIfShown);
    // The stage is there to listen to only once the bar has been created on it.
    addEventListener(this, CREATION_COMPLETE, this, [this] {
        addChild(this, &_floatButton);
        addEventListener(stage(), PointerEvent::CLICK, this, &HeaderBar::hideIfShown);
    });
}

void HeaderBar::setCurrentState(const QString& state)
{
    // Setting the same state again does nothing, so the content does not fade and the bar does not
    // move.
    if (std::exchange(_currentState, state) == state)
        return;
    placeMainMenu();
    emit currentStateChanged();

    QQuickItem* content = part("content");
    content->setOpacity(0);
    tween(this, content, transitionTime, {{"opacity", 1}},
          {.onComplete = [this] { onStateChangeComplete(); }});
}

void HeaderBar::setBookCaseName(const QString& name)
{
    if (std::exchange(_bookCaseName, name) != name)
        emit bookCaseNameChanged();
}

void HeaderBar::hide()
{
    // A slide that is under way or waiting would cut the time short, or move a bar that is fixed.
    killTweensOf(_menuBar);
    // The bar is put fully down first, so the reader sees it for the two seconds before it leaves.
    _menuBar->setY(0);
    hideMenuBar(hideDelay);
}

void HeaderBar::resetMainMenu()
{
    // The main menu does not exist until a book has been opened.
    if (_mainMenu)
        _mainMenu->reset();
}

void HeaderBar::listenOnSenseArea(QQuickItem* area)
{
    addEventListener(area, PointerEvent::ROLL_OVER, this, &HeaderBar::showMenuBar);
    addEventListener(area, PointerEvent::CLICK, this, [this](Event& click) {
        // When the bar is down, showMenuBar() does nothing, and a click that went on to the stage
        // would hide the bar.
        click.stopPropagation();
        showMenuBar();
    });
    addEventListener(area, SwipeEvent::SWIPE, this, [this](SwipeEvent& swipe) {
        if (swipe.offsetY == 1)
            showMenuBar();
        else if (swipe.offsetY == -1)
            hideMenuBar();
    });
}

void HeaderBar::relayCommands(Menu* menu, std::initializer_list<EventType> commands)
{
    // The same event is sent on from the bar, so PanelFlows listens to the header and need not
    // know its menus.
    for (const EventType command : commands)
        addEventListener(menu, command, this, [this](Event& event) { dispatchEvent(this, event); });
}

void HeaderBar::placeMainMenu()
{
    QQuickItem* menuRow = part("menuRow");
    if (_currentState != StateBook)
        return removeChild(menuRow, mainMenu());

    // Made at the first book and kept, so the relays are added once.
    if (!_mainMenu) {
        _mainMenu = std::make_unique<MainMenu>();
        relayCommands(mainMenu(), {MenuEvent::COVER_CLICK, MenuEvent::INDEX_CLICK, MenuEvent::TOPIC_CLICK});
    }
    addChildAt(menuRow, mainMenu(), 0);
}

void HeaderBar::onStateChangeComplete()
{
    // The float button calls the bar back, which a fixed bar does not need.
    _floatButton.setVisible(!isFixed());
    hide();
}

void HeaderBar::showMenuBar()
{
    // A bar that is already down keeps the hiding time it has; rolling over a sense area does not
    // extend it.
    if (_menuBar->y() == 0)
        return;
    // The three seconds count from the end of the slide, not from its start. Clearing the old
    // timer first leaves one waiting at a time.
    const auto hideLater = [this] {
        clearTimer(_intervalId);
        _intervalId = setTimeout(this, delayTime, [this] { hideMenuBar(); });
    };
    tween(this, _menuBar, slideTime, {{"y", 0}}, {.onComplete = hideLater});
}

void HeaderBar::hideMenuBar(Duration delay)
{
    // Cleared even when the bar is fixed, so that no earlier timer remains.
    clearTimer(_intervalId);
    if (!isFixed())
        tween(this, _menuBar, slideTime, {{"y", -(num69() + 1)}}, {.delay = delay});
}

void HeaderBar::hideIfShown()
{
    // A bar in mid-slide is left alone, so a click does not turn it round on its way down.
    if (_menuBar->y() == 0)
        hideMenuBar();
}

} // namespace quillo
