/*
 * Drives the zoomable picture with clicks, pinches, drags and touches, and checks where it ends up
 * in its frame. The fixture loads the picture before a test's body runs, so each test starts from
 * the fit. A gesture changes pictureRect at once, while restingRect first lets the clock run,
 * which tells the place under the fingers from the place the picture settles in.
 */
#include "mediaObjects/MediaImageZoomable.h"

#include "reader/mediaObjects/MediaObjectTest.h"

#include <QGuiApplication>

namespace quillo::test {
namespace {

/// A square picture in a frame of 600 x 400 at the stage's origin.
class MediaImageZoomableTest : public MediaObjectTest {
protected:
    // The square takes the full height of 400 and is centred across the width: (600 - 400) / 2 =
    // 100.
    static constexpr QRectF fitted{100, 0, 400, 400};
    static constexpr QPointF centre{300, 200};

    MediaImageZoomable& zoomable = load<MediaImageZoomable>({{"x", "0"},
                                                             {"y", "0"},
                                                             {"width", "600"},
                                                             {"height", "400"},
                                                             {"alpha", "0"},
                                                             {"fileName", "red.png"},
                                                             {"bgColor", "#0000FF"},
                                                             {"link", "Y"},
                                                             {"url", "http://example.org"},
                                                             {"doubleClickEnable", "Y"}});

    QRect restingRect()
    {
        advance(800ms);
        return zoomable.pictureRect().toRect();
    }
};

TEST_F(MediaImageZoomableTest, FitsThePictureAndHasNoClickActions)
{
    EXPECT_THAT(colorAt(centre), isColor(Qt::red));
    EXPECT_THAT(colorAt({90, 200}), isColor(Qt::blue));

    reports.watch(stage(), {MediaObjectEvent::MEDIA_CLICK, MediaObjectEvent::MEDIA_DOUBLE_CLICK});
    doubleClick(centre);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(zoomable.handCursor());

    zoomable.setSize(200, 400);
    EXPECT_EQ(restingRect(), QRect(0, 100, 200, 200));
}

TEST_F(MediaImageZoomableTest, APinchZoomsAboutTheFingersWithinTheFrame)
{
    // The picture point under the fingers stays put. It lies (250, 100) inside the fit, so at
    // three times the size the corner moves to 350 - 750 = -400 and 100 - 300 = -200.
    pinch({350, 100}, 3);
    EXPECT_EQ(restingRect(), QRect(-400, -200, 1200, 1200));
    EXPECT_THAT(colorAt({599, 399}), isColor(Qt::red));
    EXPECT_THAT(colorAt({601, 399}), isColor(Qt::black));

    // One pinch enlarges sixfold at most, so the 7 counts as 6.
    pinch(centre, 7);
    EXPECT_EQ(restingRect().width(), 1200 * 6);
    for (int i = 0; i < 8; ++i)
        pinch(centre, 6);
    EXPECT_THAT(colorAt(centre), isColor(Qt::red));
}

TEST_F(MediaImageZoomableTest, ATrackpadPinchesToo)
{
    for (const auto type : {Qt::ZoomNativeGesture, Qt::EndNativeGesture}) {
        // The value 1 is added to the scale, so the width doubles from 400 to 800. The end event
        // carries the same value and must not zoom again.
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, centre, centre, centre,
                                  1, {});
        QGuiApplication::sendEvent(stage()->window(), &event);
    }
    EXPECT_EQ(restingRect(), QRect(-100, -200, 800, 800));
}

TEST_F(MediaImageZoomableTest, SpringsBackToTheFitAndTakesNoInputOnTheWay)
{
    drag(centre, {400, 250});
    EXPECT_EQ(zoomable.pictureRect(), fitted.translated(100, 50));
    // The drag has ended and the spring back is under way, so this pinch and the next drag must
    // have no effect.
    pinch(centre, 2);
    drag(centre, {200, 100});
    EXPECT_EQ(restingRect(), fitted);

    // A quarter of the fit would be 100 wide, but shrinking stops at 200.
    pinch(centre, 0.25);
    EXPECT_EQ(zoomable.pictureRect().width(), 200);
    EXPECT_EQ(restingRect(), fitted);

    // Leaving the frame ends a drag.
    press(centre);
    glideTo({300, 590});
    EXPECT_EQ(restingRect(), fitted);
    release({300, 590});
}

TEST_F(MediaImageZoomableTest, AnEnlargedPictureClosesOnlyTheGapsThatADragOpens)
{
    pinch(centre, 2);
    drag(centre, {350, 150});
    EXPECT_EQ(restingRect(), QRect(-50, -250, 800, 800));
    // From (-50, -250) this drag leads to (150, -440), which opens 150 on the left and 40 at the
    // bottom. Closing just those gaps gives (0, -400).
    drag(centre, {500, 10});
    EXPECT_EQ(restingRect(), QRect(0, -400, 800, 800));

    zoomable.unload();
    drag(centre, {250, 250});
    EXPECT_EQ(restingRect(), QRect(0, -400, 800, 800));
}

TEST_F(MediaImageZoomableTest, APinchTakesOverFromADragWhereItStands)
{
    touch({{260, 200}});
    touch({{280, 200}});
    // The drag has moved the picture 20 to the right, to x = 120. The fingers then spread from 80
    // to 160 about x = 320, so the left edge goes to 320 - 2 * 200 = -80.
    touch({{280, 200}, {360, 200}});
    touch({{240, 200}, {400, 200}});
    touch({});
    moveMouse({100, 100});
    EXPECT_EQ(restingRect(), QRect(-80, -200, 800, 800));
}

TEST_F(MediaImageZoomableTest, AMissingPictureLeavesTheAreaEmpty)
{
    // This replaces the fixture's object, so the reference zoomable dangles from here on.
    load<MediaImageZoomable>({{"bgColor", "#FFFFFF"}});
    EXPECT_THAT(reports.take(), testing::ElementsAre(failed));
    EXPECT_THAT(colorAt(middle), isColor(Qt::black));
}

} // namespace
} // namespace quillo::test
