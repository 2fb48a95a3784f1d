/*
 * Puts items into a viewer on the stage and judges the result by sampled pixels, measured
 * rectangles and reported values. A picture's file and subject are both named after its colour, so
 * one sampled pixel tells which item is shown. Opening an item resets the viewer first, while
 * tests that call setData directly check the change from one item to the next. The last test
 * covers the notice that floats over the stage for a moment.
 */
#include "viewer/MediaDetailViewer.h"

#include "controls/ButtonBar.h"
#include "events/PanelEvent.h"
#include "mediaObjects/BasicMedia.h"
#include "models/CollectionDataModel.h"
#include "publishing/FixtureMedia.h"
#include "support/BookItems.h"
#include "support/StageTest.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

class MediaDetailViewerTest : public StageTest {
protected:
    MediaDetailViewerTest() { openBookOfColors(); }

    static ItemFields picture(const QString& color)
    {
        return {{"objType", "image"},
                {"fileName", color + ".png"},
                {"subject", color},
                {"descriptionHtml", "<p><b>燈塔</b>的故事</p>"},
                {"dragable", "Y"}};
    }

    void open(const ItemFields& fields)
    {
        viewer.reset();
        addChild(stage(), &viewer);
        viewer.setData(makeItem(fields));
        processEvents();
    }

    QColor mediaColor()
    {
        processEvents();
        return colorAt(centreOf(viewer.part("gpMedia")));
    }

    QRectF rectOf(const char* id)
    {
        screenshot();
        const QQuickItem* item = viewer.part(id);
        return item->mapRectToScene({{}, item->size()});
    }

    MediaDetailViewer viewer;
};

TEST_F(MediaDetailViewerTest, ShowsAnItemAndClosesEmpty)
{
    EventLog log(&viewer, {PanelEvent::CLOSE});
    log.watch(stage(), {SwipeEvent::SWIPE});
    open(picture("red"));
    EXPECT_THAT(mediaColor(), isColor(Qt::red));
    EXPECT_EQ(viewer.description().trimmed(), "燈塔的故事");
    EXPECT_FALSE(viewer.part("btnNext")->isVisible());

    // With a single item there is nothing to step to. The log, which also hears the stage, later
    // shows that the swipe did not get there.
    swipe({300, 10}, {100, 10});
    viewer.nextMedia();
    EXPECT_EQ(viewer.subject(), "red");

    click(viewer.part("btnClose"));
    EXPECT_THAT(log.take(), ElementsAre(PanelEvent::CLOSE));
    EXPECT_FALSE(viewer.voItem());
    EXPECT_THAT(mediaColor(), isColor(0x333333));
}

TEST_F(MediaDetailViewerTest, KeepsOneTextSizeSelectedUntilTheNextItem)
{
    open(picture("red"));
    auto* bar = viewer.part<ButtonBar>("bbFontSize");
    const auto shown = [&] {
        const QQuickItem* label = viewer.part("description");
        return std::tuple(bar->selectedIndex(), label->property("font").value<QFont>().pixelSize(),
                          label->property("lineHeight").toInt());
    };
    // At the factor of a desktop, 0.67.
    click(bar->buttonAt(2));
    EXPECT_EQ(shown(), std::tuple(2, 13, 24));
    // Clicking the selected button again must not deselect it. The next item goes back to button
    // 1, the middle size.
    click(bar->buttonAt(0));
    click(bar->buttonAt(0));
    EXPECT_EQ(shown(), std::tuple(0, 18, 32));
    viewer.setData(makeItem(picture("blue")));
    EXPECT_EQ(shown(), std::tuple(1, 16, 21));
}

TEST_F(MediaDetailViewerTest, CollectsItemsAndStepsThroughThemFromTheirOwnBook)
{
    const auto box = CollectionDataModel::getInstance().defaultCat();
    for (const QString color : {"red", "lime", "blue"}) {
        open(picture(color));
        click(viewer.part("btnCollectionBox"));
    }
    ASSERT_EQ(box->items().size(), 3);
    const auto notices = descendants<FloatMessage>(stage());
    // Three items were collected, yet there is one notice instead of three piled up.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0]->text(), "已加入收藏盒");
    EXPECT_EQ(centreOf(notices[0]), QPointF(400, 300));
    // The notice lies over the middle of the stage and could spoil the sampled colours; after 1500
    // ms it is gone.
    advance(1500ms);

    // With another book open, the pictures can load only from the directory that each item carries
    // itself.
    Settings::getInstance().setBookDir("another");
    viewer.reset();
    // The pointer refers to the box's list but shares ownership of the box, which keeps the list
    // alive.
    viewer.setItems({box, &box->items()});
    viewer.setDataCollection(box->items().at(2));
    EXPECT_THAT(mediaColor(), isColor(Qt::blue));
    EXPECT_FALSE(viewer.part("btnCollectionBox")->isVisible());
    // Next wraps from the last item to the first, and the previous one from the first back to the
    // last.
    click(viewer.part("btnNext"));
    EXPECT_THAT(mediaColor(), isColor(Qt::red));
    click(viewer.part("btnPrev"));
    EXPECT_THAT(mediaColor(), isColor(Qt::blue));

    // Its book has been cleared.
    QDir(box->items().at(1)->bookRootDir()).removeRecursively();
    viewer.prevMedia();
    EXPECT_THAT(mediaColor(), isColor(0x333333));
    EXPECT_EQ(viewer.subject(), "lime");
}

TEST_F(MediaDetailViewerTest, ALongTextTakesTheWholeRoomAndScrolls)
{
    const ItemFields text{{"objType", "text"}, {"descriptionHtml", QString("<p>一段文字</p>").repeated(60)}};
    open(text);
    EXPECT_FALSE(viewer.mediaObj());
    const QRectF atTheTop = rectOf("description");
    EXPECT_GT(atTheTop.width(), 600);

    drag({400, 500}, {400, 200});
    EXPECT_LT(rectOf("description").top(), atTheTop.top() - 100);
    open(text);
    EXPECT_EQ(rectOf("description"), atTheTop);
}

TEST_F(MediaDetailViewerTest, EveryKindFollowsTheWindow)
{
    writeBookFile("clip.mp4", publishing::colorVideo());
    for (const QString kind : {"image", "flv", "mp3", "swf"}) {
        SCOPED_TRACE(kind.toStdString());
        ItemFields fields = picture("red");
        fields.insert({{"objType", kind}, {"preImage", "red.png"}, {"width", "640"}, {"height", "360"}});
        if (kind == "flv")
            fields["fileName"] = "clip.mp4";
        resizeStage(1280, 600);
        open(fields);
        // The window changes only after the item is shown, so the media must be laid out again. At
        // 600 wide the video keeps its 640 by 360 shape: 600 * 360 / 640 = 337.5.
        resizeStage(600, 900);

        const QRectF area = rectOf("gpMedia");
        EXPECT_FALSE(area.intersects(rectOf("textPane")));
        BasicMedia* media = viewer.mediaObj();
        EXPECT_EQ(media->size(), kind == "flv" ? QSizeF(600, 337.5) : area.size());
        const QRectF content = media->mapRectToScene(media->childrenRect());
        EXPECT_TRUE(area.contains(content));
        EXPECT_EQ(content.size(), media->size());
    }
}

TEST_F(MediaDetailViewerTest, ANoticeStaysASecondFromItsLastShowingAndLeaves)
{
    FloatMessage notice(117.25, 56.95);
    notice.show(stage(), "一", -20, 30);
    // The fractions of the size are cut off, not rounded (56.95 gives 56), and an x of -20 is
    // moved to the edge of the stage.
    EXPECT_EQ(QRectF(notice.position(), notice.size()), QRectF(0, 30, 117, 56));
    advance(1200ms);
    EXPECT_LT(notice.opacity(), 1);

    // Shown again in the middle of fading, it must turn opaque and start its second anew: still
    // solid after 999 ms, gone after 1500, and with its opacity restored for another showing.
    notice.show(stage(), "二", 0, 0);
    advance(999ms);
    EXPECT_THAT(colorAt({10, 10}), isColor(0x00AECD, 0));
    advance(501ms);
    EXPECT_FALSE(notice.isOnStage());
    EXPECT_EQ(notice.opacity(), 1);
}

} // namespace
} // namespace quillo::test
