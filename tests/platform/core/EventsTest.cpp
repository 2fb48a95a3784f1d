/*
 * Registers listeners on plain QObjects, dispatches events and checks who hears them and in what
 * order. Each listener is tied to a receiver, and it goes when that receiver is deleted or
 * removed, even while an event is being delivered.
 */
#include "support/TestSupport.h"

namespace quillo {
namespace {

using testing::ElementsAre;

// Handing its own type to CopyableEvent lets a relay duplicate the whole event, number included.
struct NumberEvent : CopyableEvent<NumberEvent> {
    static constexpr EventType TYPE = "number";
    explicit NumberEvent(int number)
        : CopyableEvent(TYPE)
        , number(number)
    {
    }
    int number;
};

struct Counter : QObject {
    void count() { ++calls; }
    void add(NumberEvent& event) { calls += event.number; }
    int calls = 0;
};

TEST(Events, ListenersRunInOrderOfRegistrationUntilOneStopsThem)
{
    QObject sender;
    std::vector<int> heard;
    addEventListener(&sender, "a", &sender, [&] { heard.push_back(1); });
    addEventListener(&sender, "b", &sender, [&] { heard.push_back(-1); });
    addEventListener(&sender, "a", &sender, [&](Event& event) {
        heard.push_back(2);
        event.stopImmediatePropagation();
    });
    addEventListener(&sender, "a", &sender, [&] { heard.push_back(3); });

    dispatchEvent(&sender, Event("a"));
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST(Events, AMemberFunctionIsAddedOnceAndRemovedAlone)
{
    QObject sender;
    Counter counter;
    // Adding the same function again changes nothing, so the first event counts 1 + 10 = 11. With
    // add removed, the next event brings 1 more, which gives 12.
    addEventListener(&sender, NumberEvent::TYPE, &counter, &Counter::count);
    addEventListener(&sender, NumberEvent::TYPE, &counter, &Counter::count);
    addEventListener(&sender, NumberEvent::TYPE, &counter, &Counter::add);
    dispatchEvent(&sender, NumberEvent(10));
    EXPECT_EQ(counter.calls, 11);

    removeEventListener(&sender, NumberEvent::TYPE, &counter, &Counter::add);
    dispatchEvent(&sender, NumberEvent(10));
    EXPECT_EQ(counter.calls, 12);
}

TEST(Events, ListenersDroppedInMidDeliveryAreSkipped)
{
    QObject sender;
    Counter removed;
    Counter last;
    auto deleted = std::make_unique<Counter>();
    addEventListener(&sender, "a", &sender, [&] {
        removeEventListeners(&sender, &removed);
        deleted.reset();
    });
    // All three are registered before the dispatch and come after the listener that drops two of
    // them, so delivery has to check each one again when its turn comes.
    for (Counter* counter : {&removed, deleted.get(), &last})
        addEventListener(&sender, "a", counter, &Counter::count);

    dispatchEvent(&sender, Event("a"));
    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(last.calls, 1);
}

TEST(Events, ASenderDeletedInMidDeliveryEndsIt)
{
    auto sender = std::make_unique<QObject>();
    Counter counter;
    // Destroys the object whose listeners are being run; delivery must notice this before it looks
    // for the next one.
    addEventListener(sender.get(), "a", &counter, [&] { sender.reset(); });
    addEventListener(sender.get(), "a", &counter, &Counter::count);

    dispatchEvent(sender.get(), Event("a"));
    EXPECT_EQ(counter.calls, 0);
}

TEST(Events, ARelaySendsACopyWithThePayloadAsItStands)
{
    QObject sender;
    QObject relay;
    addEventListener(&sender, NumberEvent::TYPE, &relay, [&](NumberEvent& event) {
        event.number = 2;
        // The event is already under way from sender, so relay sends a copy. The copy carries the
        // 2 set above and has relay as its target, and the 3 written to it does not come back.
        dispatchEvent(&relay, event);
    });
    addEventListener(&relay, NumberEvent::TYPE, &relay, [&](NumberEvent& copy) {
        EXPECT_EQ(copy.target(), &relay);
        EXPECT_EQ(std::exchange(copy.number, 3), 2);
    });

    NumberEvent event(1);
    dispatchEvent(&sender, event);
    EXPECT_EQ(event.number, 2);
    EXPECT_EQ(event.target(), &sender);
}

} // namespace
} // namespace quillo
