/*
 * Runs the whole bookcase screen: loading from a service or from stored files, choosing
 * categories, moving the shelf by key, swipe and wheel, and laying out. Most tests store a
 * bookcase with show, which waits for the first category to settle and empties the log, so what
 * the log holds afterwards comes from the test's own input. A switch lasts switchTime on the test
 * clock, and its end is the settled event. The steps within a test build on one another, as each
 * starts from the book and category the last one left.
 */
#include "controls/Qml.h"
#include "core/Capabilities.h"
#include "events/NetEvent.h"
#include "shell/bookCase/BookCaseTest.h"
#include "support/RunningService.h"

namespace quillo::test {

using testing::ElementsAre;
using testing::IsEmpty;

class BookCaseBoxTest : public BookCaseTest {
protected:
    // Gives the outcomes of one load. The log is made before load is called, so an outcome
    // reported during the call itself is caught too.
    std::vector<EventType> resultOfLoad()
    {
        EventLog results(&box, {BookCaseServiceEvent::ALL_COMPLETE, BookCaseServiceEvent::IO_ERROR,
                                BookCaseServiceEvent::XML_NOT_EXIST, NetEvent::NET_CONNECT_FAIL});
        box.load();
        EXPECT_TRUE(advanceUntil([&] { return !results.isEmpty(); }));
        return results.take();
    }

    RunningService service;
};

TEST_F(BookCaseBoxTest, PassesOnEachFailureAndCountsMissingFiles)
{
    // The service has not gone online yet, so this load must fail to connect.
    EXPECT_THAT(resultOfLoad(), ElementsAre(NetEvent::NET_CONNECT_FAIL));

    service.publish({.books = books(3)});
    service.goOnline();
    service.fail("GetBookCaseFile.aspx", ServiceFault::status());
    EXPECT_THAT(resultOfLoad(), ElementsAre(BookCaseServiceEvent::IO_ERROR));

    service.clearFaults();
    service.fail("updatelist", ServiceFault::body("<broken"), 1);
    EXPECT_THAT(resultOfLoad(), ElementsAre(BookCaseServiceEvent::XML_NOT_EXIST));
    // After a failed load the tabs must not have been put on the screen.
    EXPECT_FALSE(box.categoryBar()->parentItem());

    quint32 missing = 0;
    addEventListener(&box, BookCaseServiceEvent::ALL_COMPLETE, &box,
                     [&](BookCaseServiceEvent& event) { missing = event.objData->intCountFail; });
    // A cover that can't be fetched doesn't fail the load; it only raises the count that the
    // completion event carries.
    service.fail("2.png", ServiceFault::status(404));
    EXPECT_THAT(resultOfLoad(), ElementsAre(BookCaseServiceEvent::ALL_COMPLETE));
    EXPECT_EQ(missing, 1U);
}

TEST_F(BookCaseBoxTest, FetchesAWebCoverOnlyForABookWithoutAnIndex)
{
    auto list = books(2);
    for (publishing::Book& book : list) {
        publishing::publishWebFile(book.id + ".png", publishing::solidPicture(Qt::blue), service.folder());
        // The upper-case scheme must still be taken for a web address.
        book.listing["coverFile"] = service.rootUrl().replace("http", "HTTP") + '/' + book.id + ".png";
    }
    // Of two books the first stands in front, so its blue web cover is seen in the middle. The
    // second keeps its index, and its web file must not even be requested.
    list[0].listing["indexXmlPath"] = "";
    show({.books = list});

    EXPECT_THAT(colorAt({640, 400}), isColor(Qt::blue));
    EXPECT_THAT(service.requests("/2.png"), IsEmpty());
}

TEST_F(BookCaseBoxTest, OnlyAnotherTabChangesTheCategory)
{
    show({.categories = {{"甲", {"1"}}, {"乙", {"4", "2", " 3", "2"}}}, .books = books(4)});
    // A click on a tab must stop there and not reach the stage as well.
    const EventLog stageClicks(stage(), {PointerEvent::CLICK});

    click(tab(0));
    EXPECT_TRUE(tab(0)->isSelected());
    EXPECT_THAT(log.take(), IsEmpty());

    click(tab(1));
    advance(switchTime);
    EXPECT_THAT(log.take(), ElementsAre(chosen, settled));
    EXPECT_FALSE(tab(0)->isSelected());
    EXPECT_TRUE(tab(1)->isSelected());
    EXPECT_TRUE(stageClicks.isEmpty());
    // The bookcase's order holds, each book stands once, and an id with a blank names no book.
    EXPECT_THAT(shelf().covers(), ElementsAre(testing::Property(&BookCover::bookDbid, "2"),
                                              testing::Property(&BookCover::bookDbid, "4")));
}

TEST_F(BookCaseBoxTest, AMoveLeftBehindByACategoryChangeNeverSettles)
{
    show({.categories = {{"甲", {"1", "2"}}, {"乙", {"3"}}}, .books = books(3)});
    pressKey(Qt::Key_Right);
    advance(400ms);
    click(tab(1));
    // The first move would have settled 400 ms after the click. Only the category's own switch may
    // report, 800 ms after it.
    advance(switchTime - 1ms);
    EXPECT_THAT(log.take(), ElementsAre(chosen));
    advance(1ms);
    EXPECT_THAT(log.take(), ElementsAre(settled));
}

TEST_F(BookCaseBoxTest, EveryTabOfALongRowCanBeReached)
{
    publishing::Bookcase bookcase{.books = books(2)};
    for (int number = 0; number < 30; ++number)
        bookcase.categories.append({QString("分類").repeated(number % 3 * 20 + 1), {"1"}});
    // Only the last category holds book 2, so the current book tells whether its tab was reached.
    bookcase.categories.last().books = {"2"};
    show(bookcase);

    // A drag that begins and ends on tabs scrolls the row and must not count as a click on either.
    drag(centreOf(tab(2)), centreOf(tab(0)));
    EXPECT_THAT(log.take(), IsEmpty());

    for (int step = 0; step < 10; ++step) {
        click(box.categoryBar()->part("btnScrollRight"));
        advance(300ms);
    }
    click(tab(29));
    EXPECT_EQ(currentBook(), "2");
}

TEST_F(BookCaseBoxTest, KeysSwipesAndTheWheelMoveOnceAndOnlyOnTheStage)
{
    show({.books = books(9)});
    const auto moveRightInEveryWay = [] {
        pressKey(Qt::Key_Right);
        swipe({700, 100}, {500, 100});
        turnWheel({20, 20}, 1);
    };

    removeFromParent(&box);
    moveRightInEveryWay();
    // Nine books start with the fifth in front, and off the stage none of the three inputs may
    // move it.
    EXPECT_EQ(currentBook(), "5");

    addChild(stage(), &box);
    moveRightInEveryWay();
    EXPECT_EQ(currentBook(), "8");

    pressKey(Qt::Key_Left);
    swipe({500, 400}, {700, 400});
    turnWheel({20, 20}, -1);
    // An upward key and a vertical swipe do nothing: three moves right led to 8, and the three
    // left lead back to 5.
    pressKey(Qt::Key_Up);
    swipe({640, 300}, {640, 500});
    EXPECT_EQ(currentBook(), "5");

    advance(switchTime);
    // The clock stood still during all the moves, so they merge and settle once.
    EXPECT_THAT(log.take(), ElementsAre(settled));
}

TEST_F(BookCaseBoxTest, TheWheelMovesTheShelfOverTheTabsButNotOverAList)
{
    // A row long enough to scroll sideways, which the wheel must still leave to the shelf.
    publishing::Bookcase bookcase{.books = books(9)};
    for (int number = 0; number < 30; ++number)
        bookcase.categories.append({"分類" + QString::number(number), {"1", "2", "3", "4", "5", "6"}});
    show(bookcase);

    const QString before = currentBook();
    const QPointF overTab = centreOf(tab(1));
    turnWheel(overTab, 1);
    EXPECT_NE(currentBook(), before);
    turnWheel(overTab, -1);
    EXPECT_EQ(currentBook(), before);
    // The row of tabs is long enough to scroll, so an unchanged place shows that the wheel went to
    // the shelf.
    EXPECT_EQ(centreOf(tab(1)), overTab);
    advance(switchTime);
    EXPECT_THAT(log.take(), ElementsAre(settled));

    QQmlComponent component(&sharedQmlEngine());
    component.setData("import QtQuick\nListView { width: 300; height: 300; model: 40; "
                      "delegate: Rectangle { width: 300; height: 30 } }",
                      {});
    // Forty rows of 30 make 1200 in a view of 300, so the list can scroll and keeps the wheel to
    // itself.
    const auto list = createQmlItem(component, stage());
    turnWheel({150, 150}, 1);
    EXPECT_EQ(currentBook(), before);
}

TEST_F(BookCaseBoxTest, FillsItsParentUntilItIsGivenASize)
{
    show({.books = books(1)});
    resizeStage(640, 800);
    // The canvas of 1280 x 800 is halved to fit the width of 640. Its height of 400 is then
    // centred: (800 - 400) / 2 = 200.
    EXPECT_EQ(shelf().mapRectToScene(shelf().boundingRect()), QRectF(0, 200, 640, 400));

    box.setSize(1000, 400);
    resizeStage(1024, 768);
    // With its own size the box no longer follows the stage. The height limits the scale to 400 /
    // 800, and the shelf is centred at (1000 - 640) / 2 = 180.
    EXPECT_EQ(shelf().mapRectToScene(shelf().boundingRect()), QRectF(180, 0, 640, 400));
    EXPECT_EQ(box.categoryBar()->y() + box.categoryBar()->height(), 400);
}

class EmptyShelfTest : public BookCaseTest, public testing::WithParamInterface<int> {};

TEST_P(EmptyShelfTest, SettlesAfterTheCategoryAndIgnoresInput)
{
    // No book has the id 99, so the category is empty whether the bookcase has books or not, and
    // it still has to settle for show to return.
    show({.categories = {{"空", {"99"}}}, .books = books(GetParam())});
    EXPECT_TRUE(box.part("lblEmpty")->isVisible());

    pressKey(Qt::Key_Left);
    turnWheel({640, 400}, 1);
    box.resetButtonStatus();
    click({640, 400});
    click({640, 620});
    advance(switchTime);
    EXPECT_THAT(log.take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBooks, EmptyShelfTest, testing::Values(0, 2));

// Builds its own box in the test, because the one in BookCaseTest would exist before the density
// could be set.
class TabStyleTest : public StageTest, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(TabStyleTest, FollowsTheScreenDensity)
{
    Capabilities::current().screenDPI = GetParam().first;
    publishing::installBookcase({.books = {{}}}, Settings::getInstance().bookCaseDir());
    BookCaseBox box(stage());
    box.load();
    ASSERT_TRUE(waitUntil([&] { return box.bookCoverFlow() != nullptr; }));
    EXPECT_EQ(box.categoryBar()->arrButton().front()->styleName(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Densities, TabStyleTest,
                         testing::Values(std::pair(96, "ButtonCategory"), std::pair(240, "ButtonCategoryM"),
                                         std::pair(320, "ButtonCategoryL")));

} // namespace quillo::test
