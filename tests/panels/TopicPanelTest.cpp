/*
 * Checks how a panel of topic columns lays out its spreads, searches them, scrolls and jumps to
 * pages. A small handmade book covers captions, pictures and matches, and a generated grid covers
 * scrolling and large numbers. Spread ids count from 1 through the whole book, topic by topic, so
 * with 10 spreads to a topic, id 22 is the second row of the third column.
 */
#include "panels/TopicPanelFixture.h"
#include "publishing/FixturePictures.h"

namespace quillo::test {
namespace {

using publishing::Book;
using testing::ElementsAre;

// Topic 2 has no spreads, one thumbnail's name holds a space and a #, which a URL must escape, and
// missing.png has no file. 玉 occurs in the title of spread 1 and in an item of spread 2, but not
// in spread 3.
Book smallBook()
{
    return {
        .size = {800, 400},
        .topics = {{.subject = "山", .brief = "<b>高山</b>"}, {.subject = "沒有頁面"}, {.subject = "海"}},
        .spreads =
            {{.topic = "1", .titleLeft = "玉山", .thumbnailLeft = "左 #1.png", .thumbnailRight = "r.png"},
             {.topic = "1", .thumbnailLeft = "missing.png", .items = {{.subject = "Jade 玉石"}}},
             {.topic = "3", .titleRight = "綠島"}},
        .files = {{"左 #1.png", publishing::solidPicture(Qt::red)},
                  {"r.png", publishing::solidPicture(Qt::blue)}},
    };
}

Book gridBook(int topics, int spreadsEach)
{
    Book book{.id = "2"};
    for (int topic = 1; topic <= topics; ++topic) {
        book.topics.append({.subject = "主題"});
        book.spreads.append(QList<publishing::Spread>(spreadsEach, {.topic = QString::number(topic)}));
    }
    return book;
}

class TopicPanelTest : public TopicPanelFixture {
public:
    TopicPanelTest()
    {
        resizeStage(1024, 768);
        showPanel();
    }
};

TEST_F(TopicPanelTest, ShowsEachTopicAsAColumnWithItsCaptionOnTheFirstRow)
{
    open(smallBook());
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 3);

    const QPointF first = centreOf(shown.at(1));
    EXPECT_THAT(colorAt(first - QPointF(50, 0)), isColor(Qt::red));
    EXPECT_THAT(colorAt(first + QPointF(50, 0)), isColor(Qt::blue));
    EXPECT_EQ(shown.at(1)->part("imgThumbnailL")->height(), 108);
    EXPECT_EQ(centreOf(shown.at(3)) - first, QPointF(2 * 252, 0)) << "The empty topic keeps its room";

    QQuickItem* brief = shown.at(1)->part("lblBrief");
    EXPECT_EQ(brief->property("text").toString(), "<b>高山</b>");
    EXPECT_LE(brief->mapToScene({0, brief->height()}).y(), shown.at(2)->mapToScene({}).y());
    EXPECT_FALSE(shown.at(2)->property("hasCaption").toBool());

    // A click on the caption does not jump, so the log holds just the two rows clicked after it.
    click(brief);
    click(shown.at(2));
    tap(centreOf(shown.at(3)));
    EXPECT_THAT(jumps, ElementsAre("2", "3"));
}

TEST_F(TopicPanelTest, SearchDimsWhatDoesNotMatchUntilItIsCleared)
{
    open(smallBook());
    EventLog keys(stage(), {KeyEvent::KEY_UP});
    tap(centreOf(panel->part("txtKeyword")));
    type("玉");
    pressKey(Qt::Key_Right);
    // Typing alone filters nothing; the search waits for Return or the button.
    EXPECT_THAT(matches(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(keys.isEmpty()) << "Moving the caret must not move the columns";

    pressKey(Qt::Key_Return);
    EXPECT_THAT(matches(), ElementsAre(1, 2));
    click(rows().at(3));
    EXPECT_TRUE(jumps.isEmpty());

    click(panel->part("txtKeyword"));
    type("米");
    click(panel->part("btnSearch"));
    EXPECT_THAT(matches(), ElementsAre());
    EXPECT_TRUE(panel->part("noMatchNotice")->isVisible());

    click(panel->part("btnClear"));
    EXPECT_THAT(matches(), ElementsAre(1, 2, 3));
    EXPECT_EQ(panel->part("txtKeyword")->property("text").toString(), "");
    EXPECT_FALSE(panel->part("noMatchNotice")->isVisible());
}

TEST_F(TopicPanelTest, MovesByColumnsAndByTheWheelWithinItsContent)
{
    panel->moveRight();
    EXPECT_EQ(scrolled(), QPointF());

    open(gridBook(8, 10));
    for (int move = 0; move < 3; ++move)
        click(panel->part("btnMoveRight"));
    EXPECT_EQ(scrolled(), QPointF(756, 0));
    panel->moveRight();
    panel->moveRight();
    // The content is 8 * 252 - 35 = 1981 wide, and scrolling ends where its right edge meets that
    // of the scroller, short of the 1260 that five full steps would give.
    EXPECT_EQ(scrolled().x(), 8 * 252 - 35 - panel->part("scroller")->width());
    for (int move = 0; move < 5; ++move)
        click(panel->part("btnMoveLeft"));

    // Two notches move 300, so 150 each; three back would lead to -150 but stop at 0.
    turnWheel({500, 400}, -2);
    EXPECT_EQ(scrolled(), QPointF(0, 300));
    turnWheel({500, 400}, 3);
    EXPECT_EQ(scrolled(), QPointF());
}

TEST_F(TopicPanelTest, AFingerScrollsWithoutJumpingOrTurningPages)
{
    open(gridBook(8, 10));
    EventLog swipes(stage(), {SwipeEvent::SWIPE});
    swipe({600, 80}, {300, 80});
    swipe(centreOf(rows().at(22)), {300, 200});
    EXPECT_GT(scrolled().x(), 0);
    EXPECT_GT(scrolled().y(), 0);
    EXPECT_TRUE(jumps.isEmpty());
    EXPECT_TRUE(swipes.isEmpty());
}

TEST_F(TopicPanelTest, OnlyRowsInSightExist)
{
    // A hidden panel must build no rows, even with 1800 spreads to show.
    panel->setVisible(false);
    open(gridBook(6, 300));
    screenshot();
    EXPECT_TRUE(descendants<TopicItemRenderer>(panel.get()).empty());

    panel->setVisible(true);
    screenshot();
    // 1000 notches go far past the content and end at its bottom, where 600 is the last row of
    // topic 2.
    turnWheel({500, 400}, -1000);
    click(rows().at(600));
    EXPECT_THAT(jumps, ElementsAre("600"));
    EXPECT_LE(descendants<TopicItemRenderer>(panel.get()).size(), 4 * 6);
}

TEST_F(TopicPanelTest, RefreshStartsAfreshAndReleasesTheFormerBook)
{
    open(gridBook(8, 2));
    // Held here so that the former topic and its thumbnail can still be examined once another book
    // has taken their place.
    const auto formerTopic = BookDataModel::getInstance().topics()->at(0);
    const auto formerThumbnail = formerTopic->dataPages().at(0);
    panel->refresh();
    EXPECT_EQ(formerTopic->dataPages().size(), 2) << "The open book keeps its spreads";

    // Leaves a scroll position and a keyword behind for the next book to clear.
    panel->moveRight();
    click(panel->part("txtKeyword"));
    type("山");
    open(smallBook());
    EXPECT_EQ(scrolled(), QPointF());
    EXPECT_EQ(panel->part("txtKeyword")->property("text").toString(), "");
    EXPECT_THAT(matches(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(formerTopic->dataPages().isEmpty());
    EXPECT_EQ(formerThumbnail->page(), nullptr);
}

} // namespace
} // namespace quillo::test
