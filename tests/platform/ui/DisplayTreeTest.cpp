/*
 * Builds small trees of nodes on a test stage and checks the path of events, the notices about
 * joining and leaving the stage, and whether hit testing agrees with what is drawn. The last two
 * tests ask for pointer and pixel at the same points, so that a mistake in either one shows.
 */
#include "display/Mask.h"
#include "pictures/Shape.h"
#include "support/StageTest.h"

namespace quillo {
namespace {

using namespace test;
using testing::ElementsAre;

using DisplayTree = StageTest;

TEST_F(DisplayTree, AnEventIsCapturedOnTheWayDownAndBubblesUpUntilStopped)
{
    Node outer;
    // A plain Qt item between two nodes: the event's path must run through it, and it can carry
    // listeners too.
    QQuickItem stockItem(&outer);
    Node inner(&stockItem);
    std::string heard;
    addEventListener(&outer, "e", &outer, [&] { heard += "outer "; });
    addEventListener(&inner, "e", &outer, [&] { heard += "inner "; });
    addEventListener(
        &outer, "e", &outer, [&] { heard += "capture "; }, Phase::Capture);

    dispatchEvent(&inner, Event("e", true));
    EXPECT_EQ(std::exchange(heard, {}), "capture inner outer ");
    // Without the second argument the event does not travel, so outer hears it in neither phase.
    dispatchEvent(&inner, Event("e"));
    EXPECT_EQ(std::exchange(heard, {}), "inner ");

    addEventListener(
        &stockItem, "e", &outer, [](Event& event) { event.stopPropagation(); }, Phase::Capture);
    dispatchEvent(&inner, Event("e", true));
    EXPECT_EQ(heard, "capture ");
}

TEST_F(DisplayTree, NodesHearOfTheStageAtOnceAndCompleteOnlyOnce)
{
    Node parent;
    Node other;
    Node child(&parent);
    EventLog log(&child, {Node::ADDED_TO_STAGE, Node::REMOVED_FROM_STAGE, Node::CREATION_COMPLETE});
    addChild(stage(), &other);

    addChild(stage(), &parent);
    EXPECT_THAT(log.take(), ElementsAre(Node::ADDED_TO_STAGE, Node::CREATION_COMPLETE));
    // The parent is already on the stage, so this merely changes the order and sends nothing.
    addChildAt(stage(), &parent, 0);
    EXPECT_EQ(childIndex(stage(), &parent), 0);
    EXPECT_TRUE(log.isEmpty());
    addChild(&other, &parent);
    EXPECT_THAT(log.take(), ElementsAre(Node::REMOVED_FROM_STAGE, Node::ADDED_TO_STAGE));

    parent.setParentItem(nullptr); // As Qt does when it recycles a row.
    // Lets anything queued by the change of parent arrive, so that a surplus event would be seen.
    processEvents();
    EXPECT_THAT(log.take(), ElementsAre(Node::REMOVED_FROM_STAGE));
}

TEST_F(DisplayTree, ATurnedNodeIsClickedExactlyWhereItIsDrawn)
{
    Node viewer(stage());
    viewer.setPerspective({.centre = {400, 300}, .fieldOfView = 90, .viewWidth = 1000});
    Shape leaf(&viewer);
    leaf.fillRect({0, 0, 200, 200}, Qt::red);
    leaf.setPosition({400, 200});
    leaf.setRotationY(60);
    EventLog log(&leaf, {PointerEvent::CLICK});

    // The free edge stands 173 nearer at a focal length of 500: it is drawn 1.53 times as large, at x = 553.
    const std::pair<QPointF, bool> points[] = {{{545, 160}, true},
                                               {{410, 300}, true},
                                               {{560, 300}, false},
                                               {{410, 190}, false},
                                               {{390, 300}, false}};
    // At x = 545 the turned leaf reaches up to about y = 150, so (545, 160) hits although the flat
    // leaf begins at 200. At x = 410 its top is near 197, so 190 misses. (560, 300) lies within
    // the flat leaf but beyond the drawn edge.
    for (const auto& [point, isOnLeaf] : points) {
        click(point);
        EXPECT_EQ(log.take().size(), isOnLeaf ? 1 : 0) << point.x();
        EXPECT_THAT(colorAt(point), isColor(isOnLeaf ? Qt::red : Qt::black)) << point.x();
    }
}

TEST_F(DisplayTree, AMaskHidesFromEyeAndPointerWithoutMovingItsContent)
{
    Mask mask(stage());
    Shape shape(mask.content());
    shape.fillRect({0, 0, 200, 100}, Qt::red);
    mask.setRect({100, 0, 300, 100});

    // The shape covers x from 0 to 200 and the mask shows 100 to 400, which leaves 100 to 200. Had
    // the content moved along with the mask, 250 would be red.
    for (const int x : {50, 150, 250}) {
        EXPECT_EQ(stage()->itemAt({qreal(x), 50}) == &shape, x == 150);
        EXPECT_THAT(colorAt({qreal(x), 50}), isColor(x == 150 ? Qt::red : Qt::black));
    }
}

} // namespace
} // namespace quillo
