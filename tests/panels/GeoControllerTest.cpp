/*
 * Checks a control that limits a topic search to a radius around the device: a tap on its icon
 * switches it, and a sideways slide sets the radius. The location comes from a simulated source
 * and time is advanced by hand, so distances and delays can be checked exactly. The log of radius
 * changes is emptied with take before a step, so that what it holds afterwards belongs to that
 * step.
 */
#include "core/LifeCycle.h"
#include "core/LocationSensor.h"
#include "events/GeoEvent.h"
#include "panels/TopicPanelFixture.h"
#include "support/SimulatedLocation.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

class GeoControllerTest : public TopicPanelFixture {
public:
    GeoControllerTest()
    {
        showPanel();
        changes.watch(geo(), {GeoEvent::RADIUS_CHANGE});
        icon = centreOf(geo()->part("geoIcon"));
    }

    /// Leaves the icon downwards, which changes nothing, and then moves sideways in one step.
    void slide(qreal pixels) const
    {
        press(icon);
        moveMouse(icon + QPointF(0, 100));
        moveMouse(icon + QPointF(pixels, 100));
        release(icon + QPointF(pixels, 100));
    }

    // Members exist before the constructor body runs, so the simulated source is in place when
    // showPanel builds the control.
    SimulatedLocation location;
    EventLog changes;
    QPointF icon;
};

using TopicPanelWithoutSensor = TopicPanelFixture;

TEST_F(TopicPanelWithoutSensor, HidesTheGeographicControl)
{
    // Without a source the control must stay hidden and off, even when it is told to switch on.
    LocationSensor::setSourceFactory([](QObject*) { return nullptr; });
    showPanel();
    geo()->setGeoEnabled(true);
    EXPECT_FALSE(geo()->isVisible());
    EXPECT_FALSE(geo()->geoEnabled());
}

TEST_F(GeoControllerTest, AFingersSlideNarrowsTheSearchAroundTheDevice)
{
    // A thousandth of a degree of latitude is 111 metres.
    open({.topics = {{}},
          .spreads = {{.topic = "1", .position = {{25.003, 121.5}}},
                      {.topic = "1", .position = {{25.02, 121.5}}},
                      {.topic = "1"}}});
    location.moveTo(121.5, 25);

    // The touch at 30 only leaves the icon; the 50 pixels to 80 give 500 metres, and the next 200
    // bring it to 2500. The first two spreads lie about 333 and 2220 metres away, and the one
    // without a position matches neither radius.
    touch({icon});
    EXPECT_EQ(geo()->currentState(), "down");
    touch({icon + QPointF(30, 0)});
    touch({icon + QPointF(80, 0)});
    EXPECT_EQ(geo()->radius(), 500);
    EXPECT_THAT(matches(), ElementsAre(1));
    touch({icon + QPointF(280, 0)});
    touch({});
    EXPECT_EQ(geo()->currentState(), "normal");
    EXPECT_THAT(matches(), ElementsAre(1, 2));

    changes.take();
    click(panel->part("btnClear"));
    EXPECT_THAT(matches(), ElementsAre(1, 2, 3));
    EXPECT_EQ(geo()->currentState(), "disabled");
    EXPECT_TRUE(changes.isEmpty());

    // The radius set before the clearing comes back with the tap.
    tap(icon);
    EXPECT_EQ(geo()->radius(), 2500);
    EXPECT_THAT(matches(), ElementsAre(1, 2));
}

TEST_F(GeoControllerTest, TheStepGrowsWithTheRadius)
{
    // Each slide goes on from the radius the last one left. A pixel is worth 10 metres from 0 or
    // 1000, 50 from 2000 or 3000 and 100 from 13000; a slide that would go below zero stops at 0.
    const std::pair<qreal, double> slides[] = {{2, 20},    {-5, 0},      {100, 1000}, {100, 2000},
                                               {20, 3000}, {200, 13000}, {1, 13100},  {-200, 0}};
    for (const auto& [pixels, radius] : slides) {
        slide(pixels);
        EXPECT_EQ(geo()->radius(), radius) << "after " << pixels;
    }

    changes.take();
    glideTo({10, 10});
    EXPECT_TRUE(changes.isEmpty()) << "The release ends the slide";

    press(icon);
    glideTo(icon + QPointF(100, 0));
    glideTo(icon);
    release(icon);
    EXPECT_TRUE(geo()->geoEnabled()) << "A slide that comes back to the icon is no tap";
}

TEST_F(GeoControllerTest, HintsComeHalfASecondLateAndGoByThemselves)
{
    // The text must appear exactly 500 ms after the action and be gone shownFor later. An empty
    // text expects silence throughout.
    const auto expectHint = [this](const char* text, Duration shownFor) {
        advance(499ms);
        EXPECT_EQ(geo()->msg(), "");
        advance(1ms);
        EXPECT_EQ(geo()->msg(), text);
        advance(shownFor - 1ms);
        EXPECT_EQ(geo()->msg(), text);
        advance(1ms);
        EXPECT_EQ(geo()->msg(), "");
    };
    const char* slideHint = "按下圖示左右滑動調整搜尋半徑";

    press(icon);
    expectHint(slideHint, 2s);
    release(icon);
    expectHint("點擊圖示開啟經緯度搜尋功能", 3s);
    click(icon);
    expectHint(slideHint, 2s);
    press(icon);
    expectHint("", 2s);
    release(icon);
    location.setAllowed(false);
    expectHint("裝置已關閉定位功能", 3s);
    click(icon);
    expectHint("裝置已關閉定位功能", 3s);
}

TEST_F(GeoControllerTest, FollowsThePermissionAndTheApplicationsActivation)
{
    slide(50);
    changes.take();
    location.setAllowed(false);
    click(icon);
    EXPECT_EQ(geo()->radius(), 0);
    EXPECT_EQ(changes.take().size(), 2);

    // Regaining the permission brings back the 500 metres without another click, in a single
    // change.
    location.setAllowed(true);
    EXPECT_EQ(geo()->radius(), 500);
    EXPECT_EQ(changes.take().size(), 1);

    location.moveTo(121.5, 25);
    click(icon);
    changes.take();
    dispatchEvent(&LifeCycle::instance(), Event(LifeCycle::ACTIVATE));
    EXPECT_EQ(geo()->radius(), 500);
    EXPECT_TRUE(location.isListening());
    EXPECT_TRUE(changes.isEmpty());
}

} // namespace
} // namespace quillo::test
