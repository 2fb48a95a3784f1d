/*
 * Moves a simulated clock by exact amounts and checks when timers, deferred calls and tweens act
 * on it. The owner passed first bounds the life of whatever is scheduled, and isIdle() shows that
 * nothing was left running. The tween tests share a fixture whose string collects the names of
 * completed tweens in order.
 */
#include "core/Tween.h"
#include "support/TestSupport.h"

namespace quillo {
namespace {

using test::advance;
using testing::ElementsAre;

TEST(Clock, TimersFireAtTheirExactTimeAndDieWithTheirOwner)
{
    auto owner = std::make_unique<QObject>();
    const Duration start = Clock::instance().now();
    std::vector<Duration> times;
    const auto note = [&] { times.push_back(Clock::instance().now() - start); };
    // The interval is due at 100, 200 and 300ms, but the owner dies at 250ms, so 300 must be
    // missing from the list.
    setInterval(owner.get(), 100ms, note);
    setTimeout(owner.get(), 150ms, note);
    clearTimer(setTimeout(owner.get(), 10ms, note));

    advance(250ms);
    owner.reset();
    advance(250ms);
    EXPECT_THAT(times, ElementsAre(100ms, 150ms, 200ms));
    EXPECT_TRUE(Clock::instance().isIdle());
}

TEST(Clock, ACallDeferredDuringAFrameWaitsForTheNextOne)
{
    QObject owner;
    int calls = 0;
    // The outer call runs in the first frame and queues the inner one from there.
    callLater(&owner, [&] { callLater(&owner, [&] { ++calls; }); });
    advance(16ms);
    EXPECT_EQ(calls, 0);
    advance(160ms);
    EXPECT_EQ(calls, 1);
}

struct Tweens : testing::Test {
    Tweens()
    {
        target->setProperty("x", 0.0);
        target->setProperty("y", 0.0);
    }
    qreal x() const { return target->property("x").toReal(); }
    TweenOptions linear(const char* name, Duration delay = {})
    {
        return {.delay = delay, .easing = Easing::Linear, .onComplete = [this, name] { completed += name; }};
    }

    QObject owner;
    std::unique_ptr<QObject> target = std::make_unique<QObject>();
    std::string completed;
};

TEST_F(Tweens, ANewerTweenOfThePropertyTakesOverWhenItStarts)
{
    tween(&owner, target.get(), 1s, {{"x", 100}}, linear("a"));
    tween(&owner, target.get(), 1s, {{"y", 100}}, linear("b"));
    // Starts at 480ms, when a has brought x to about 48, and runs from there to 0, so 500ms later
    // x is half the turning point. Having lost x, a never completes, while b works on y and does.
    tween(&owner, target.get(), 1s, {{"x", 0}}, linear("c", 480ms));

    advance(480ms);
    const qreal turningPoint = x();
    EXPECT_NEAR(turningPoint, 48, 2);
    advance(500ms);
    EXPECT_DOUBLE_EQ(x(), turningPoint / 2);
    advance(500ms);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(completed, "bc");
    EXPECT_TRUE(Clock::instance().isIdle());
}

TEST_F(Tweens, KillingOrDroppingEndsThemWithoutCompletion)
{
    tween(&owner, target.get(), 1s, {{"x", 100}}, linear("a", 100ms));
    killTweensOf(target.get());
    {
        QObject shortLived;
        tween(&shortLived, target.get(), 1s, {{"x", 100}}, linear("b"));
    }
    advance(2s);
    // x() reads through target, so this check must come before the tween below deletes it.
    EXPECT_EQ(x(), 0);

    TweenOptions options = linear("c");
    options.onUpdate = [this] { target.reset(); };
    tween(&owner, target.get(), 0ms, {{"x", 100}}, options);
    advance(1s);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(completed, "");
}

} // namespace
} // namespace quillo
