/*
 * Sends simulated mouse, touch, trackpad and key input to the window and checks which events reach
 * nodes and plain QML items. The fixture provides a pad of 400 by 400 that catches the pointer,
 * and a log of the pad's events in order. Taking the log empties it, so each check starts where
 * the last one ended, while the mouse keeps its place between the steps of a test.
 */
#include "controls/Qml.h"
#include "controls/ToggleButton.h"
#include "support/StageTest.h"

#include <QNativeGestureEvent>

namespace quillo {
namespace {

using namespace test;
using testing::ElementsAre;
using P = PointerEvent;

struct Input : StageTest {
    Input()
    {
        pad.setSize({400, 400});
        pad.setCatchesPointer(true);
    }

    // The item joins the stage after pad and so lies above it where they overlap. The caller owns
    // it and has to keep the pointer as long as the item is needed.
    static std::unique_ptr<QQuickItem> stockItem(const QByteArray& qml)
    {
        QQmlComponent component(&sharedQmlEngine());
        component.setData("import QtQuick\n" + qml, {});
        return createQmlItem(component, stage());
    }

    Node pad{stage()};
    EventLog log{&pad,
                 {P::ROLL_OVER, P::PRESS, P::RELEASE, P::CLICK, P::DOUBLE_CLICK, P::RELEASE_OUTSIDE,
                  P::ROLL_OUT, SwipeEvent::SWIPE}};
};

TEST_F(Input, MouseAndFingerMakeTheSameEvents)
{
    tap({100, 100});
    // A lifted finger is no longer anywhere, so the tap ends with ROLL_OUT. The mouse stays where
    // it clicked, which is why the click has no ROLL_OUT and the drag after it no ROLL_OVER.
    EXPECT_THAT(log.take(), ElementsAre(P::ROLL_OVER, P::PRESS, P::RELEASE, P::CLICK, P::ROLL_OUT));
    click({100, 100});
    EXPECT_THAT(log.take(), ElementsAre(P::ROLL_OVER, P::PRESS, P::RELEASE, P::CLICK));
    drag({100, 100}, {500, 100});
    EXPECT_THAT(log.take(), ElementsAre(P::PRESS, P::ROLL_OUT, P::RELEASE_OUTSIDE));
}

TEST_F(Input, OnlyAQuickSecondClickOnANodeThatAsksIsADoubleClick)
{
    EventLog clicks(&pad, {P::CLICK, P::DOUBLE_CLICK});
    doubleClick({100, 100});
    EXPECT_THAT(clicks.take(), ElementsAre(P::CLICK, P::CLICK));

    pad.setDoubleClickEnabled(true);
    click({100, 100});
    // Sets the single click apart from the pair that follows, so that it cannot count as the first
    // half of a double click.
    advance(1s);
    doubleClick({100, 100});
    // DOUBLE_CLICK takes the place of the pair's second CLICK and is not sent in addition to it.
    EXPECT_THAT(clicks.take(), ElementsAre(P::CLICK, P::CLICK, P::DOUBLE_CLICK));
}

TEST_F(Input, SwipesAndPinchesComeFromTouchPointsAndMakeNoClick)
{
    QPoint offset;
    qreal scale = 1;
    bool zoomEnded = false;
    addEventListener(&pad, SwipeEvent::SWIPE, &pad, [&](SwipeEvent& e) { offset = {e.offsetX, e.offsetY}; });
    addEventListener(&pad, ZoomEvent::ZOOM, &pad, [&](ZoomEvent& event) {
        scale *= event.scale;
        // Overwritten by each event, so it ends up true only if the last one closed the gesture.
        zoomEnded = event.step == ZoomEvent::Step::End;
    });

    swipe({300, 100}, {100, 130});
    // The finger moved 200 to the left and 30 down; the event gives the sign of the longer
    // direction and 0 for the other.
    EXPECT_EQ(offset, QPoint(-1, 0));
    EXPECT_THAT(log.take(), ElementsAre(P::ROLL_OVER, P::PRESS, SwipeEvent::SWIPE, P::RELEASE, P::ROLL_OUT));

    pinch({200, 200}, 3);
    EXPECT_NEAR(scale, 3, 0.01);
    EXPECT_TRUE(zoomEnded);
    // Two fingers still make a single PRESS and RELEASE, and no CLICK.
    EXPECT_THAT(log.take(), ElementsAre(P::ROLL_OVER, P::PRESS, P::RELEASE, P::ROLL_OUT));
}

TEST_F(Input, ATrackpadPinchZoomsWhereItBeganAsFingersDo)
{
    static QPointingDevice trackpad("trackpad", 77, QInputDevice::DeviceType::TouchPad,
                                    QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                                    2, 0);
    std::vector<ZoomEvent::Step> steps;
    qreal scale = 1;
    addEventListener(&pad, ZoomEvent::ZOOM, &pad, [&](ZoomEvent& event) {
        steps.push_back(event.step);
        scale *= event.scale;
    });

    const auto gesture = [](Qt::NativeGestureType type, QPointF position, qreal value = 0) {
        QNativeGestureEvent event(type, &trackpad, 2, position, position, position, value, {});
        QCoreApplication::sendEvent(stage()->window(), &event);
    };
    gesture(Qt::BeginNativeGesture, {100, 100});
    gesture(Qt::ZoomNativeGesture, {100, 100}, 0.5);
    // This point is outside the pad, yet the gesture stays with the node it began on. Each value
    // is a growth on top of 1, so the scale becomes 1.5 * 2 = 3.
    gesture(Qt::ZoomNativeGesture, {500, 100}, 1);
    gesture(Qt::EndNativeGesture, {500, 100});
    using Step = ZoomEvent::Step;
    EXPECT_THAT(steps, ElementsAre(Step::Begin, Step::Update, Step::End));
    EXPECT_DOUBLE_EQ(scale, 3);
}

TEST_F(Input, AHeldKeyIsHeardOnceWhenLetGo)
{
    EventLog keys(stage(), {KeyEvent::KEY_UP});
    // The first two releases are marked as automatic repeats of a held key; the third is the real
    // one.
    for (const bool repeated : {true, true, false}) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, {}, {}, repeated);
        QCoreApplication::sendEvent(stage()->window(), &release);
    }
    EXPECT_THAT(keys.take(), ElementsAre(KeyEvent::KEY_UP));
}

TEST_F(Input, AModalPopUpTakesThePointerButNotKeysOrTheStagesListeners)
{
    const auto entry = stockItem("TextInput { x: 500; width: 100; height: 40 }");
    Node popUp;
    stage()->addPopUp(&popUp);
    EventLog onStage(stage(), {WheelEvent::WHEEL, KeyEvent::KEY_UP});

    click({100, 100});
    // The entry lies beside the pad, so its missing focus shows that the pop-up also keeps the
    // pointer from plain Qt items.
    click(entry.get());
    turnWheel({100, 100}, 1);
    pressKey(Qt::Key_Left);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(entry->hasActiveFocus());
    EXPECT_THAT(onStage.take(), ElementsAre(WheelEvent::WHEEL, KeyEvent::KEY_UP));

    stage()->removePopUp(&popUp);
    // The same click now gives the entry focus, so it was the pop-up that had blocked it.
    click(entry.get());
    type("茶");
    EXPECT_EQ(entry->property("text").toString(), "茶");
    click({100, 100});
    EXPECT_FALSE(entry->hasActiveFocus());
}

TEST_F(Input, AListScrollsWithoutAClickUnlessItsPressIsStopped)
{
    const auto list = stockItem("Flickable { width: 300; height: 300; contentHeight: 9000 }");
    const auto scrolled = [&] { return list->property("contentY").toReal(); };
    EventLog clicks(list.get(), {P::CLICK});
    // Stopping PRESS keeps it from the Flickable, so the drag scrolls nothing and, with both ends
    // inside the list, counts as a click.
    addEventListener(list.get(), P::PRESS, &pad, [](Event& event) { event.stopPropagation(); });
    drag({100, 250}, {100, 50});
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(clicks.take().size(), 1);

    // Takes away what was added with pad as the receiver. The log goes on listening, so an empty
    // one below does mean that there was no click.
    removeEventListeners(list.get(), &pad);
    drag({100, 250}, {100, 50});
    // The drag is 200 long, but a Flickable starts to move only once a drag has passed a
    // threshold.
    EXPECT_GT(scrolled(), 100);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(Input, AToggleFlipsBeforeItsListenersHearTheClick)
{
    ToggleButton toggle(stage());
    toggle.setSize({50, 50});
    bool seen = false;
    // Reads the state during delivery, so a flip that came after the listeners would leave seen
    // false.
    addEventListener(&toggle, P::CLICK, &pad, [&] { seen = toggle.isSelected(); });
    click(&toggle);
    EXPECT_TRUE(seen);
    // The toggle lies over the pad, which must hear nothing of the click.
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
} // namespace quillo
