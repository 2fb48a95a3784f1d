/*
 * Checks when a HeaderBar stands, slides away and comes back, and that its menus pass on their
 * commands. The fixture lays a page that catches the pointer on the stage and adds the bar. Over
 * the bookcase the bar stays put; enter(StateBook) starts the timed hiding that most of the
 * timings here are counted from. The tests send input through StageTest, move time with advance(),
 * and read the bar's height above the stage from top().
 */
#include "header/HeaderBar.h"

#include "controls/ToggleButton.h"
#include "events/MenuEvent.h"
#include "settings/CaseSettings.h"
#include "support/StageTest.h"

namespace quillo::test {

using testing::ElementsAre;

class HeaderBarTest : public StageTest {
protected:
    static constexpr QPointF onPage{400, 300};
    static constexpr QPointF onBar{400, 25};
    static constexpr QPointF onTopEdge{400, 2};

    void SetUp() override
    {
        page.setSize(stage()->size());
        page.setCatchesPointer(true);
        header.setWidth(stage()->width());
        addChild(stage(), &header);
    }

    void enter(const QString& state)
    {
        header.setCurrentState(state);
        advance(200ms);
    }

    void readWithHiddenBar()
    {
        enter(HeaderBar::StateBook);
        advance(3s);
        ASSERT_TRUE(isHidden());
    }

    qreal top() const { return header.part("menuBar")->y(); }
    // True only at the very end of the slide; a bar that is part of the way up does not count.
    bool isHidden() const { return top() == -(header.num69() + 1); }
    ToggleButton* toggle(const char* id) const { return header.mainMenu()->part<ToggleButton>(id); }

    Node page{stage()};
    HeaderBar header;
    EventLog commands{&header,
                      {MenuEvent::BACK_TO_BOOKCASE_CLICK, MenuEvent::COVER_CLICK, MenuEvent::TOPIC_CLICK,
                       MenuEvent::OPEN_COLLECTION_CLICK, MenuEvent::INFO_CLICK, MenuEvent::MIN_APP_CLICK,
                       MenuEvent::MAX_APP_CLICK, MenuEvent::EXIT_APP_CLICK}};
};

TEST_F(HeaderBarTest, StandsFixedOverTheBookcase)
{
    moveMouse(onBar);
    click(onPage);
    swipe({20, 55}, {20, 5});
    header.hide();
    advance(5s);
    EXPECT_EQ(top(), 0);
    EXPECT_FALSE(header.floatButton()->isVisible());
    EXPECT_FALSE(header.part("btnBookCase")->isVisible());
    EXPECT_FALSE(header.subMenu()->part("btnInfo")->parentItem());
}

TEST_F(HeaderBarTest, ShowsForTwoSecondsAfterEveryHide)
{
    enter(HeaderBar::StateBook);
    EXPECT_TRUE(header.floatButton()->isVisible());
    advance(1500ms);
    // Hiding starts the two seconds again. Without that the bar would leave 300 ms from now, as
    // 1700 ms have passed since the book was entered. The slide itself then takes the third
    // second.
    header.hide();
    advance(2s);
    EXPECT_EQ(top(), 0);
    advance(999ms);
    EXPECT_LT(top(), 0);
    EXPECT_FALSE(isHidden());
    advance(1ms);
    EXPECT_TRUE(isHidden());
}

TEST_F(HeaderBarTest, HiddenItLeavesThePageItsInput)
{
    readWithHiddenBar();
    // These points lie in the strip that the bar covers while it stands, and the page must be
    // found there once it is gone.
    for (const QPointF& place : {QPointF(400, 8), QPointF(50, 20), QPointF(790, 20)})
        EXPECT_EQ(stage()->itemAt(place), &page);
}

TEST_F(HeaderBarTest, ComesBackForThreeSecondsByEverySenseAreaAndTheFloatingButton)
{
    readWithHiddenBar();
    const std::function<void()> ways[] = {
        [] { moveMouse(onTopEdge); },
        [] {
            tap({20, 30});
        },
        [] { swipe(onTopEdge, onPage); },
        [this] { click(header.floatButton()); },
    };
    for (const auto& way : ways) {
        way();
        advance(500ms);
        // A bar that has not arrived yet takes no notice.
        dispatchEvent(stage(), PointerEvent(PointerEvent::CLICK, onPage));
        // Four seconds after the input the bar still stands, and after five it is gone: one second
        // to arrive, three to stand and one to leave.
        advance(3500ms);
        EXPECT_EQ(top(), 0);
        advance(1s);
        EXPECT_TRUE(isHidden());
        // Takes the mouse off the top edge, where the first way leaves it, before the next way is
        // tried.
        moveMouse(onPage);
    }
}

TEST_F(HeaderBarTest, InputBesideTheBarHidesIt)
{
    enter(HeaderBar::StateBook);
    // Each way comes with the time until the bar is gone. One second is the slide alone; when the
    // mouse leaves the bar, a second of waiting comes first. Both are shorter than the three
    // seconds that hide() takes by itself, so the input must have made the difference.
    const std::pair<std::function<void()>, Duration> ways[] = {
        {[] { click(onPage); }, 1s},
        {[this] { click(header.floatButton()); }, 1s},
        {[] {
             drag({20, 55}, onPage);
         },
         1s},
        {[] {
             swipe({20, 55}, {20, 5});
         },
         1s},
        {[] { moveMouse(onBar), moveMouse(onPage); }, 2s},
    };
    for (const auto& [way, time] : ways) {
        // Also brings the bar of the last round back down, as the check just before the end of
        // `time` needs a bar that is not hidden yet.
        header.hide();
        way();
        advance(time - 1ms);
        EXPECT_FALSE(isHidden());
        advance(1ms);
        EXPECT_TRUE(isHidden());
    }
}

TEST_F(HeaderBarTest, ReturningToTheBookcaseEndsASlideForGood)
{
    // With the 200 ms of enter(), the return comes at 1200 ms, while the bar still stands, and at
    // 2700 ms, in the middle of its slide.
    for (const Duration reading : {1000ms, 2500ms}) {
        enter(HeaderBar::StateBook);
        advance(reading);
        enter(HeaderBar::StateBookCase);
        // Looks on for almost three seconds, so a timer left over from the book would show: in the
        // first round it would be due 600 ms after the first look.
        for (int look = 0; look < 10; ++look, advance(300ms))
            EXPECT_EQ(top(), 0);
        EXPECT_FALSE(header.floatButton()->isVisible());
    }
}

TEST_F(HeaderBarTest, PassesOnEveryCommandWithoutMoving)
{
    enter(HeaderBar::StateBook);
    header.subMenu()->setCurrentState(SubMenu::desktop);
    const EventLog reachedStage(stage(), {PointerEvent::CLICK});

    // An empty place on the bar gives no command, so the list below starts with the next click.
    click(onBar);
    click(header.part("btnBookCase"));
    click(toggle("btnCover"));
    click(toggle("btnTopic"));
    for (const char* id : {"btnCollect", "btnMinApp", "btnMaxApp", "btnExitApp"})
        click(header.subMenu()->part(id));

    EXPECT_THAT(commands.take(),
                ElementsAre(MenuEvent::BACK_TO_BOOKCASE_CLICK, MenuEvent::COVER_CLICK, MenuEvent::TOPIC_CLICK,
                            MenuEvent::OPEN_COLLECTION_CLICK, MenuEvent::MIN_APP_CLICK,
                            MenuEvent::MAX_APP_CLICK, MenuEvent::EXIT_APP_CLICK));
    EXPECT_TRUE(reachedStage.isEmpty());
    // A click taken as beside the bar would have hidden it within a second, while the bar's own
    // two seconds are not over yet.
    advance(1500ms);
    EXPECT_EQ(top(), 0);
}

TEST_F(HeaderBarTest, OffersTheInformationPageOfAnEditionThatHasOne)
{
    CaseSettings::getInstance().setEdition({.infoUrl = "http://127.0.0.1/info"});
    // The header of the fixture already has its sub menu, so another one is made after the edition
    // is set.
    SubMenu menu;
    addChild(stage(), &menu);
    EventLog log(&menu, {MenuEvent::INFO_CLICK});
    click(menu.part("btnInfo"));
    EXPECT_THAT(log.take(), ElementsAre(MenuEvent::INFO_CLICK));
}

TEST_F(HeaderBarTest, TheMainMenuFollowsTheReadingMode)
{
    enter(HeaderBar::StateBook);
    const auto look = [this] {
        return std::tuple(toggle("btnCover")->isSelected(), toggle("btnTopic")->isSelected(),
                          toggle("btnTopic")->skinClass());
    };
    const std::tuple atCover(true, false, QString("skins2/TBtnTopicSkin"));
    const std::tuple inTopics(false, true, QString("skins2/TBtnBookSkin"));
    EXPECT_FALSE(toggle("btnIndex")->isOnStage());

    click(toggle("btnCover"));
    EXPECT_EQ(look(), atCover);
    click(toggle("btnTopic"));
    EXPECT_EQ(look(), inTopics);
    // Leaving the topics does not lead back to the cover: neither button is selected, and the
    // topic button has its first skin again.
    click(toggle("btnTopic"));
    EXPECT_EQ(look(), std::tuple(false, false, QString("skins2/TBtnTopicSkin")));

    // A jump into another book keeps the selection; a book opened from the bookcase starts afresh.
    click(toggle("btnTopic"));
    enter(HeaderBar::StateBook);
    EXPECT_EQ(look(), inTopics);
    enter(HeaderBar::StateBookCase);
    enter(HeaderBar::StateBook);
    EXPECT_EQ(look(), atCover);

    click(toggle("btnTopic"));
    header.resetMainMenu();
    EXPECT_EQ(look(), atCover);
}

} // namespace quillo::test
