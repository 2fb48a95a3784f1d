/*
 * Checks where a FloatButton comes to rest on an 800 x 600 stage, which releases count as taps,
 * and when it is opaque or half transparent. The fixture fills the position store, makes the
 * button, and compares both the button's place and the stored one. Mouse strokes come from
 * StageTest, and advance() lets the snap and the fade run.
 */
#include "header/FloatButton.h"

#include "events/FloatMenuEvent.h"
#include "support/StageTest.h"

namespace quillo::test {

class FloatButtonTest : public StageTest {
protected:
    static constexpr QPointF grip{40, 40};

    void startAt(const QJsonValue& x, const QJsonValue& y)
    {
        store.setValue("posX", x);
        store.setValue("posY", y);
        start();
    }

    void start()
    {
        button = std::make_unique<FloatButton>(69, 1);
        taps.watch(button.get(), {FloatMenuEvent::FLOAT_BUTTON_RELEASE});
        addChild(stage(), button.get());
    }

    // Both ends are shifted by the same grip, so the button's corner travels exactly to
    // `position`.
    void dropAt(const QPointF& position) { drag(button->position() + grip, position + grip); }
    QPointF stored() const { return {store.value("posX").toDouble(), store.value("posY").toDouble()}; }

    Store& store = Store::open("FloatButtonPosition");
    std::unique_ptr<FloatButton> button;
    EventLog taps;
};

TEST_F(FloatButtonTest, StartsAtItsStoredPlaceButAlwaysWithinReach)
{
    // An unset value would read as 0, so the button has stored its default place itself.
    start();
    EXPECT_EQ(stored(), QPointF(715, 415));

    startAt(0, 200);
    EXPECT_EQ(button->position(), QPointF(0, 200));
    startAt(1835, 900);
    EXPECT_EQ(button->position(), QPointF(715, 515));
    startAt(-500, "nonsense");
    EXPECT_EQ(button->position(), QPointF(0, 415));
}

TEST_F(FloatButtonTest, OnlyAReleaseNearThePressIsATap)
{
    start();
    // The limit of 10 holds for each axis, not for the distance: (-10, 10) is about 14 away and
    // still a tap.
    const std::pair<QPointF, size_t> moves[] = {{{0, 0}, 1}, {{-10, 10}, 1}, {{-11, 0}, 0}, {{0, 11}, 0}};
    for (const auto& [move, count] : moves) {
        dropAt(button->position() + move);
        EXPECT_EQ(taps.take().size(), count);
        advance(800ms);
    }

    click({100, 100});
    EXPECT_TRUE(taps.isEmpty());
}

TEST_F(FloatButtonTest, SnapsToTheNearestEdgeAndRemembersIt)
{
    start();
    // The bottom right resting place is (715, 515). From y 315 the bottom is 200 away and attracts
    // the button; from 314 it is 201 away, and the left side wins although it is 300 away.
    const std::pair<QPointF, QPointF> drops[] = {
        {{300, 315}, {300, 515}}, // At the limit of the bottom edge's reach.
        {{300, 314}, {0, 314}},   //
        {{100, 415}, {0, 415}},   // As far from the side as from the bottom.
        {{600, 10}, {715, 69}},   // Never behind the menu bar.
        {{-30, 505}, {0, 515}},   //
        {{720, 540}, {715, 515}},
    };
    for (const auto& [drop, rest] : drops) {
        dropAt(drop);
        advance(800ms);
        EXPECT_EQ(button->position(), rest);
        EXPECT_EQ(stored(), rest);
    }
}

TEST_F(FloatButtonTest, IsOpaqueFromThePressUntilItHasRested)
{
    start();
    click(button.get());
    advance(1300ms);
    EXPECT_EQ(button->opacity(), 1);

    // The fade falls between 1300 and 1800 ms after a release, so this press at 1550 ms comes
    // within that span.
    advance(250ms);
    press(button->position() + grip);
    advance(2s);
    EXPECT_EQ(button->opacity(), 1);

    release(button->position() + grip);
    advance(1800ms);
    EXPECT_EQ(button->opacity(), 0.5);
}

TEST_F(FloatButtonTest, KeepsToItsEdgeWhenTheStageChanges)
{
    // The edge is kept and the place along it scales: 300 of 600 becomes 400 of 800.
    const std::pair<QPointF, QPointF> places[] = {
        {{715, 300}, {515, 400}}, {{0, 300}, {0, 400}}, {{400, 515}, {300, 715}}, {{300, 0}, {225, 0}}};
    for (const auto& [before, after] : places) {
        // The button of the last round stores its place on a resize, so the new start must be
        // written afterwards.
        resizeStage(800, 600);
        startAt(before.x(), before.y());
        resizeStage(600, 800);
        EXPECT_EQ(button->position(), after);
        EXPECT_EQ(stored(), after);
    }
}

TEST_F(FloatButtonTest, ASnapCutShortByAResizeEndsOnTheNewEdge)
{
    start();
    dropAt({600, 150});
    advance(100ms);
    resizeStage(600, 800);
    advance(2s);
    EXPECT_EQ(button->position(), QPointF(515, 200));
    EXPECT_EQ(button->opacity(), 0.5);
}

} // namespace quillo::test
