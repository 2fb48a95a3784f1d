/*
 * Plays through what a reader does with an open book: turning pages, following links, searching
 * topics, collecting items and opening panels. The fixture starts the application and opens book 1
 * at its first spread, so the tests begin at "1:1". They act through the helpers of Journey and
 * judge by place(), by the buttons in reach and by colours on the stage.
 */
#include "collection/CollectionItemRendererMobile2.h"
#include "journeys/Journey.h"
#include "settings/Settings.h"
#include "topic/TopicItemRenderer.h"
#include "viewer/MediaDetailViewer.h"
#include "web/WebView.h"

namespace quillo::test {
namespace {

/// Starts on the first spread of book 1.
class Reading : public Journey {
protected:
    // The book opens at its cover, "1:0"; the key turns to the first spread.
    Reading()
    {
        start();
        openBook("1");
        hit(Qt::Key_Right);
    }

    // Clicks where the item lies, so the spread that holds it must be open.
    void follow(const publishing::Item& link)
    {
        click(centreOfItem(link));
        settle();
    }

    // Opening book 1 by its cover starts at "1:0" again, hence the key at the end.
    void downloadBook2AndComeBack()
    {
        chooseFromMenu("回書櫃");
        openBook("2");
        chooseFromMenu("回書櫃");
        openBook("1");
        hit(Qt::Key_Right);
    }

    static QStringList navigationButtons()
    {
        QStringList names{"上一頁", "下一頁", "上一個主題", "下一個主題", "回到原書"};
        // The names keep the order of this list, whatever their places on the screen.
        names.removeIf([](const QString& name) { return !button(name); });
        return names;
    }

    TopicItemRenderer* thumbnailOf(const QString& title)
    {
        for (TopicItemRenderer* row : descendants<TopicItemRenderer>(&shell().topicPanel())) {
            // A row may have no data at the moment, so that is checked before its title.
            if (row->data() && row->data()->data()->titleL() == title)
                return row;
        }
        return nullptr;
    }
};

TEST_F(Reading, TurnsPagesAndTopicsByButtonsAndKeys)
{
    EXPECT_EQ(navigationButtons(), QStringList({"上一頁", "下一頁", "上一個主題", "下一個主題"}));
    // push() does not settle, so the next line sees the turn under way, when no navigation button
    // may be in reach.
    push("下一個主題");
    EXPECT_EQ(navigationButtons(), QStringList());
    settle();
    // The next topic skips 稜線 at place 2 and starts at 港口, place 3, whose page is blue where the
    // first spread has its picture.
    EXPECT_EQ(place(), "1:3");
    EXPECT_THAT(colorAt(centreOfItem(picture)), isColor(Qt::blue));

    hit(Qt::Key_Up);
    EXPECT_EQ(place(), "1:1");
    // Down leads to place 3, the button to 4 and the key to 5, past the last spread, where only
    // the way back is left.
    hit(Qt::Key_Down);
    choose("下一頁");
    hit(Qt::Key_Right);
    EXPECT_EQ(place(), "1:5");
    EXPECT_EQ(navigationButtons(), QStringList{"上一頁"});

    choose("上一頁");
    hit(Qt::Key_Left);
    choose("上一個主題");
    EXPECT_EQ(place(), "1:1");
    chooseFromMenu("封面");
    EXPECT_EQ(place(), "1:0");
    EXPECT_EQ(navigationButtons(), QStringList{"下一頁"});
}

TEST_F(Reading, KeepsTheBookPlacedAndItsButtonsInReachAtAnySize)
{
    // The expected x centres a book 800 units wide: at 1024 with scale 1.155 it takes 924, which
    // leaves 50 on either side. At 380 it takes 400 and overhangs by 10, yet the buttons must stay
    // inside the window.
    const struct {
        QSize window;
        qreal scale;
        qreal x;
    } cases[] = {
        {{1024, 768}, 1.155, 50}, {{1600, 600}, 1, 400}, {{600, 1000}, 0.625, 50}, {{380, 600}, 0.5, -10}};
    for (const auto& [window, scale, x] : cases) {
        SCOPED_TRACE(window.width());
        resizeStage(window.width(), window.height());
        settle();
        EXPECT_NEAR(shell().rezi()->scale(), scale, 1e-6);
        EXPECT_NEAR(shell().rezi()->x(), x, 1e-6);
        // The closed panel waits just beyond the right edge, so it has to move when the window
        // grows, or it would show.
        EXPECT_EQ(shell().collectionBox().x(), window.width());
        ASSERT_EQ(navigationButtons().size(), 4);
        EXPECT_GE(button("上一頁")->x(), 0);
        EXPECT_LE(button("下一頁")->x() + button("下一頁")->width(), window.width());
    }
}

TEST_F(Reading, FollowsALinkIntoAnotherBookAndBack)
{
    follow(linkToNoBook);
    EXPECT_EQ(prompt(), "您要前往的書本並未存在於此書櫃中！");
    // A swipe beside the open prompt must not turn the page behind it; the place is checked after
    // the prompts are closed.
    swipe({700, 100}, {400, 100});
    choose("確定");
    follow(linkToBook2);
    EXPECT_EQ(prompt(), "您要前往的書本尚未下載，請先回書櫃下載該書。謝謝！");
    choose("確定");
    EXPECT_EQ(place(), "1:1");

    downloadBook2AndComeBack();
    follow(linkToBook2);
    // The link names spread 2, so the book opens there and not at its cover.
    EXPECT_EQ(place(), "2:2");
    choose("回到原書");
    EXPECT_EQ(place(), "1:1");
    EXPECT_FALSE(button("回到原書"));
}

// The way back outlives a return to the bookcase, and only a book opened by its cover starts afresh.
TEST_F(Reading, OnlyOpeningABookByItsCoverForgetsTheLinkThatLedThere)
{
    downloadBook2AndComeBack();
    follow(linkToBook2);
    chooseFromMenu("回書櫃");
    openBook("2");
    EXPECT_EQ(place(), "2:0");
    EXPECT_FALSE(button("回到原書"));

    chooseFromMenu("回書櫃");
    openBook("1");
    hit(Qt::Key_Right);
    follow(linkToBook2);
    chooseFromMenu("回書櫃");
    hit(Qt::Key_Right);
    // Downloading again also opens book 2 at its cover place, but not by a click on the cover, so
    // the way back to "1:1" must still be there.
    choose("重新下載");
    choose("確定");
    EXPECT_EQ(place(), "2:0");
    choose("回到原書");
    EXPECT_EQ(place(), "1:1");
}

TEST_F(Reading, GoesOnInTheSameBookAfterALinkHasFailed)
{
    downloadBook2AndComeBack();
    // Damages the index after the download, so that the link finds the book present and then fails
    // to open it.
    writeFile(Settings::getInstance().bookCaseDir() + "book2/index.xml", "<damaged");
    follow(linkToBook2);
    choose("確定");

    // Moving by topic and seeing the green picture again show that the reader still works with the
    // data of book 1.
    hit(Qt::Key_Down);
    EXPECT_EQ(place(), "1:3");
    hit(Qt::Key_Up);
    EXPECT_THAT(colorAt(centreOfItem(picture)), isColor(Qt::green));
}

TEST_F(Reading, SearchesTheTopicsAndJumpsToAMatch)
{
    chooseFromMenu("主題");
    EXPECT_EQ(place(), "");
    chooseFromMenu("回到書本");
    EXPECT_EQ(place(), "1:1");

    chooseFromMenu("主題");
    advance(4s);
    click(shell().topicPanel().part("txtKeyword"));
    type("燈塔");
    hit(Qt::Key_Return);
    // Both spreads belong to the second topic, so 港口 stays listed beside the match; a click on it
    // must lead nowhere.
    ASSERT_TRUE(thumbnailOf("港口") && thumbnailOf("燈塔"));
    click(thumbnailOf("港口"));
    EXPECT_EQ(place(), "");

    click(thumbnailOf("燈塔"));
    settle();
    EXPECT_EQ(place(), "1:4");
    hit(Qt::Key_Left);
    EXPECT_EQ(place(), "1:3");
}

TEST_F(Reading, CollectsAnItemFromTheViewerAndFindsItOverTheBookcase)
{
    doubleClick(centreOfItem(picture));
    settle();
    ASSERT_TRUE(shell().panelFlows().openViewer());
    // With the viewer open, these keys must not reach the book; the place is checked once it is
    // closed.
    hit(Qt::Key_Right);
    hit(Qt::Key_Down);
    choose("加入收藏盒");
    choose("關閉");
    EXPECT_FALSE(shell().panelFlows().openViewer());
    EXPECT_EQ(place(), "1:1");

    chooseFromMenu("回書櫃");
    chooseFromMenu("我的收藏");
    resizeStage(1200, 700);
    settle();
    EXPECT_EQ(shell().collectionBox().x(), 0);
    const auto tiles = descendants<CollectionItemRendererMobile2>(&shell().collectionBox());
    // An assertion that ends the test, because front() must not be called on an empty list.
    ASSERT_EQ(tiles.size(), 1u);

    click(tiles.front());
    settle();
    const MediaDetailViewer* viewer = shell().panelFlows().openViewer();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->subject(), "藍鵲");
    EXPECT_THAT(colorAt(centreOf(viewer->part("gpMedia"))), isColor(Qt::green));

    // The first click closes the viewer and the second the collections panel: button() takes the
    // one that nothing covers.
    choose("關閉");
    choose("關閉");
    EXPECT_EQ(shell().collectionBox().x(), 1200);
}

TEST_F(Reading, LeavesWhatIsBehindAPanelAsItWas)
{
    // `whereabouts` is place() or shelfBook(), so one check serves for the book and the shelf. It
    // is read before the panel opens and after it closes, with keys and the wheel used in between.
    const auto expectUnmovedBehind = [&](const QString& panel, const auto& whereabouts) {
        SCOPED_TRACE(panel.toStdString());
        const QString before = whereabouts();
        chooseFromMenu(panel);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down})
            hit(key);
        turnWheel({500, 30}, 1);
        settle();
        choose("關閉");
        EXPECT_EQ(whereabouts(), before);
    };
    expectUnmovedBehind("我的收藏", [&] { return place(); });
    expectUnmovedBehind("資訊", [&] { return place(); });

    chooseFromMenu("主題");
    swipe({700, 3}, {400, 3});
    settle();
    chooseFromMenu("回到書本");
    EXPECT_EQ(place(), "1:1");

    chooseFromMenu("回書櫃");
    expectUnmovedBehind("我的收藏", [&] { return shelfBook(); });
    expectUnmovedBehind("資訊", [&] { return shelfBook(); });
    // The same key does move the shelf once no panel covers it, so the checks above did not pass
    // merely because it was stuck.
    hit(Qt::Key_Right);
    EXPECT_EQ(shelfBook(), "2");
}

TEST_F(Reading, ShowsALinkAndTheInformationPageInTheWebPanel)
{
    writeFile(service.folder() + "/web/page.html", "<body style='background:#f0f'>");
    writeFile(service.folder() + "/web/info.html", "<body style='background:#0ff'>");
    const HtmlPanel& panel = shell().panelFlows().htmlPanel();
    // The page is drawn some time after it is asked for, so the pixel is polled until it has the
    // colour.
    const auto shows = [](const QColor& color) {
        return waitUntil([&] { return isColor(color).Matches(colorAt({300, 300})); });
    };
    EXPECT_FALSE(panel.webView());

    follow(linkToWeb);
    ASSERT_TRUE(shows(Qt::magenta));
    const auto pageRect = [&] { return panel.webView()->mapRectToScene(panel.webView()->boundingRect()); };
    // The page keeps 66 units free on each side: 1024 - 132 = 892 and 768 - 132 = 636, and after
    // the resize 668 by 468.
    EXPECT_EQ(pageRect(), QRectF(66, 66, 892, 636));
    resizeStage(800, 600);
    EXPECT_EQ(pageRect(), QRectF(66, 66, 668, 468));

    choose("關閉");
    EXPECT_FALSE(panel.webView());
    chooseFromMenu("資訊");
    EXPECT_TRUE(shows(Qt::cyan));
}

} // namespace
} // namespace quillo::test
