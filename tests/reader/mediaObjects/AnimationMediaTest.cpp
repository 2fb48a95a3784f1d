/*
 * Follows an animation item between its preview, its start button and the running animation,
 * through taps, failures and being taken off the stage. The animation comes up some time after it
 * is asked for, so tests wait for its colour at a corner of the item and read the button's style
 * to tell which state it is in. Black at that corner means that neither preview nor animation is
 * drawn.
 */
#include "mediaObjects/MediaSwf.h"
#include "mediaObjects/MediaSwfOri.h"
#include "publishing/FixtureAnimations.h"
#include "reader/mediaObjects/MediaObjectTest.h"
#include "web/AnimationHolder.h"

namespace quillo::test {

namespace {

using namespace publishing;
using testing::ElementsAre;

class AnimationMediaTest : public MediaObjectTest {
protected:
    /// In the item, clear of the start button.
    static constexpr QPointF corner{120, 110};

    AnimationMediaTest() { writeBookFile("anim.swf", clickAnimation(Qt::blue, Qt::green)); }

    static bool shows(const QColor& color)
    {
        return waitUntil([&] { return isColor(color).Matches(colorAt(corner)); });
    }

    /// The style name of the start button; empty while the object shows none.
    QString buttonStyle() const
    {
        const std::vector<Button*> found = descendants<Button>(media.get());
        return found.empty() ? QString() : found.front()->styleName();
    }

    // at(0) throws when the object has no holder, so this suits only moments when an animation has
    // been asked for.
    AnimationHolder* holder() const { return descendants<AnimationHolder>(media.get()).at(0); }

    void leaveAndReturn()
    {
        // Nothing calls loadContent after the return, so going back on the stage must by itself
        // bring up the preview or start the animation.
        removeFromParent(media.get());
        media->unload();
        addChild(stage(), media.get());
    }
};

TEST_F(AnimationMediaTest, WithAPreviewItWaitsForGoAndShowsThePreviewAgainWhenShownAgain)
{
    load<MediaSwf>({{"fileName", "anim.swf"}, {"preImage", "red.png"}});
    EXPECT_THAT(reports.types(), ElementsAre(loaded));
    EXPECT_EQ(buttonStyle(), "BtnGo");
    EXPECT_THAT(colorAt(corner), isColor(Qt::red));

    click(middle);
    processEvents();
    // The button and the preview stay after the tap until the first frame is there, so the item
    // does not go blank in between.
    EXPECT_EQ(buttonStyle(), "BtnGo");
    ASSERT_TRUE(shows(Qt::blue));
    EXPECT_EQ(buttonStyle(), "");

    leaveAndReturn();
    EXPECT_TRUE(descendants<AnimationHolder>(media.get()).empty());
    EXPECT_EQ(buttonStyle(), "BtnGo");
    EXPECT_THAT(colorAt(corner), isColor(Qt::red));

    // The viewer's object takes its preview away with the tap.
    place<MediaSwfOri>({{"fileName", "anim.swf"}, {"preImage", "red.png"}}).setSize(200, 100);
    media->loadContent();
    processEvents();
    click(middle);
    processEvents();
    EXPECT_EQ(buttonStyle(), "BtnGo");
    EXPECT_THAT(colorAt(corner), isColor(Qt::black));
    ASSERT_TRUE(shows(Qt::blue));
    EXPECT_EQ(buttonStyle(), "");
}

TEST_F(AnimationMediaTest, WithoutAPreviewItStartsAfreshEachTimeItIsShown)
{
    load<MediaSwf>({{"fileName", "anim.swf"}});
    EXPECT_THAT(reports.types(), ElementsAre(loaded));
    ASSERT_TRUE(shows(Qt::blue));

    leaveAndReturn();
    // Black comes first because the old frame is gone after unload; the blue that follows is from
    // a new start.
    EXPECT_THAT(colorAt(corner), isColor(Qt::black));
    ASSERT_TRUE(shows(Qt::blue));
}

TEST_F(AnimationMediaTest, AFileThatCannotBePlayedLeavesGoToTryAgain)
{
    writeBookFile("corrupt.swf", "CWS but nothing else that an animation has");
    for (const char* file : {"missing.swf", "corrupt.swf"}) {
        SCOPED_TRACE(file);
        load<MediaSwf>({{"fileName", file}, {"preImage", "red.png"}});
        // The second attempt shows that a failure leaves the button working. An emptied holder
        // marks the failure, after which Go and the preview are back. It is not reported as
        // failed: the object had loaded, and the file is tried only on the tap.
        for (int attempt = 0; attempt < 2; ++attempt) {
            click(middle);
            processEvents();
            ASSERT_TRUE(waitUntil([&] { return holder()->isEmpty(); }));
            EXPECT_EQ(buttonStyle(), "BtnGo");
            EXPECT_THAT(colorAt(corner), isColor(Qt::red));
        }
        EXPECT_THAT(reports.types(), ElementsAre(loaded));
    }

    load<MediaSwf>({{"fileName", "missing.swf"}});
    EXPECT_THAT(reports.types(), ElementsAre(loaded));
    EXPECT_THAT(colorAt(corner), isColor(Qt::black));

    // A preview alone is not enough: without a fileName the load itself fails, whereas a name
    // whose file is missing still counts as loaded.
    load<MediaSwf>({{"preImage", "red.png"}});
    EXPECT_THAT(reports.types(), ElementsAre(failed));
}

TEST_F(AnimationMediaTest, ALinkStopsTheAnimationAndGoStartsItAsTheLinkIsSent)
{
    load<MediaSwf>(
        {{"fileName", "anim.swf"}, {"preImage", "red.png"}, {"link", "Y"}, {"url", "http://example.org"}});
    EventLog log(media.get(), {MediaObjectEvent::MEDIA_CLICK});
    click(middle);
    EXPECT_THAT(log.take(), ElementsAre(MediaObjectEvent::MEDIA_CLICK));
    ASSERT_TRUE(shows(Qt::blue));

    // This tap lands on the running animation, not on the button. It sends the link again and
    // empties the holder, and the preview does not return.
    click(corner);
    EXPECT_THAT(log.take(), ElementsAre(MediaObjectEvent::MEDIA_CLICK));
    EXPECT_TRUE(holder()->isEmpty());
    EXPECT_THAT(colorAt(corner), isColor(Qt::black));
}

} // namespace

} // namespace quillo::test
