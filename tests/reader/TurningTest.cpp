/*
 * Drives a book's view through turns made by calls, drags and swipes, moving the clock by hand and
 * comparing pixels, events and the page index. A leaf covers its 180 degrees in 500 ms, so 167 ms
 * bring it to 60. A jump lands at the end of those 500 ms, a nextPage 1000 ms after its start. The
 * spread is 600 wide and 400 high with the spine at x 300.
 */
#include "reader/BookTest.h"

#include <QRandomGenerator>

namespace quillo::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The angle is measured from the side the leaf is nearer to, so a leaf at 120 degrees is passed as
// 60. Light falls evenly from 1 when flat to 0.7 when upright: 60 gives 1 - 0.3 * 60 / 90 = 0.8.
QColor shaded(const QColor& color, qreal angleFromFlat)
{
    const float light = 1 - 0.3F * float(angleFromFlat) / 90;
    return QColor::fromRgbF(color.redF() * light, color.greenF() * light, color.blueF() * light);
}

class Turning : public BookTest {
protected:
    /// The colours near the left edge, on either side of the spine, and near the right edge.
    void expectAcross(const std::array<QColor, 4>& colors)
    {
        // At 60 degrees a leaf spans about 300 * cos 60 = 150 from the spine, so 280 or 320 hits
        // it while 10 and 590 look past its edge.
        const QImage shown = screenshot();
        const std::array<qreal, 4> places{10, 280, 320, 590};
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_THAT(shown.pixelColor(at(places[i]).toPoint()), isColor(colors[i])) << "x " << places[i];
    }
};

TEST_F(Turning, ShowsEachHalfInItsPlaceAndShadesTheLeafAsItStandsUp)
{
    const QColor nothing = Qt::black;
    // The leaf shows its front until it is upright and its back afterwards. From 4 to 1 the left
    // half of 4 rises, the left half of 1 lies under it, and the leaf's back is the right half of
    // 1; the spreads between do not appear.
    const struct {
        int from;
        int to;
        std::array<QColor, 4> early; ///< A third of the way.
        std::array<QColor, 4> late;  ///< Two thirds.
    } turns[] = {
        {0,
         1,
         {nothing, nothing, shaded(rightOf(0), 60), rightOf(1)},
         {nothing, shaded(leftOf(1), 60), rightOf(1), rightOf(1)}},
        {1,
         2,
         {leftOf(1), leftOf(1), shaded(rightOf(1), 60), rightOf(2)},
         {leftOf(1), shaded(leftOf(2), 60), rightOf(2), rightOf(2)}},
        {2,
         4,
         {leftOf(2), leftOf(2), shaded(rightOf(2), 60), rightOf(4)},
         {leftOf(2), shaded(leftOf(4), 60), rightOf(4), rightOf(4)}},
        {4,
         5,
         {leftOf(4), leftOf(4), shaded(rightOf(4), 60), nothing},
         {leftOf(4), shaded(leftOf(5), 60), nothing, nothing}},
        {5,
         4,
         {leftOf(4), shaded(leftOf(5), 60), nothing, nothing},
         {leftOf(4), leftOf(4), shaded(rightOf(4), 60), nothing}},
        {4,
         1,
         {leftOf(1), shaded(leftOf(4), 60), rightOf(4), rightOf(4)},
         {leftOf(1), leftOf(1), shaded(rightOf(1), 60), rightOf(4)}},
        {1,
         0,
         {nothing, shaded(leftOf(1), 60), rightOf(1), rightOf(1)},
         {nothing, nothing, shaded(rightOf(0), 60), rightOf(1)}},
        {0,
         5,
         {nothing, nothing, shaded(rightOf(0), 60), nothing},
         {nothing, shaded(leftOf(5), 60), nothing, nothing}},
        {5,
         0,
         {nothing, shaded(leftOf(5), 60), nothing, nothing},
         {nothing, nothing, shaded(rightOf(0), 60), nothing}},
    };
    open();
    for (const auto& [from, to, early, late] : turns) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        if (to == from + 1)
            view->nextPage();
        else if (to == from - 1)
            view->prevPage();
        else
            view->jumpToPage(to);
        // 167 ms make 60 degrees and 333 ms make 120, which is 60 from the other side. 1000 ms in
        // all are enough for either kind of turn to land.
        advance(167ms);
        expectAcross(early);
        advance(166ms);
        expectAcross(late);
        advance(667ms);
        expectAtRestOn(to);
        EXPECT_THAT(events.take(), ElementsAre(flipping, to == 0   ? onCover
                                                         : to == 5 ? onBackCover
                                                                   : onSpread));
    }
}

TEST_F(Turning, TheRaisedEdgeOfALeafComesTowardsTheReader)
{
    open();
    liftLeaf(590);
    dragTo(60);
    // The page ends at y 400, so 403 is reached only where perspective enlarges the leaf: near its
    // free edge, at about x 450, but not at 310 beside the spine.
    EXPECT_THAT(colorAt(at(440, 403)), isColor(shaded(rightOf(0), 60)));
    EXPECT_THAT(colorAt(at(310, 403)), isColor(Qt::black));
}

TEST_F(Turning, NoGapOpensBesideALeafThatHasJustBegunToRise)
{
    open();
    goTo(4);
    for (const int target : {1, 4}) {
        view->jumpToPage(target);
        // The last of the twelve screenshots is taken at 55 ms, about 20 degrees. A corner darker
        // than 100 would be the black behind the book showing through.
        for (int step = 0; step < 12; ++step) {
            const QImage shown = screenshot();
            for (const QPointF& corner : {at(0, 0), at(0, 399), at(599, 0), at(599, 399)})
                EXPECT_GT(shown.pixelColor(corner.toPoint()).value(), 100) << step;
            advance(5ms);
        }
        advance(500ms);
    }
}

TEST_F(Turning, HalfImagesMatchTheLiveSpreadToThePixel)
{
    publishing::Book book = colouredBook(2);
    for (const quint32 seed : {1, 2})
        book.files.insert(QString("photo%1.jpg").arg(seed), publishing::photoJpeg(seed, {450, 600}));
    // The text box runs from x 180.3 to 430.3, across the spine, so each half has to cut and place
    // the same glyphs as the live spread.
    book.spreads[0] = {
        .left = "photo1.jpg",
        .right = "photo2.jpg",
        .items = {{.kind = "text", .box = {180.3, 40.6, 250, 120}, .html = "跨過書脊的一段文字 Ag"}}};
    open(book);

    for (const auto& [scale, x] : {std::pair(1.0, 100.0), {1.137, 58.9}, {0.735, 179.5}}) {
        SCOPED_TRACE(scale);
        goTo(0);
        view->resetSize(scale, x);
        view->nextPage();
        // At 600 ms the leaf is flat but the turn has not landed, so the halves are still on show;
        // 400 ms later the live spread has replaced them. The two later screenshots catch a leaf
        // before it has moved.
        advance(600ms);
        const QImage asHalves = screenshot();
        advance(400ms);
        const QImage live = screenshot();
        view->nextPage();
        const QImage leafOnTheRight = screenshot();
        advance(1s);
        goTo(1);
        view->prevPage();
        const QImage leafOnTheLeft = screenshot();
        advance(1s);

        for (const QImage& image : {asHalves, leafOnTheRight, leafOnTheLeft}) {
            int largest = 0;
            for (qsizetype byte = 0; byte < live.sizeInBytes(); ++byte)
                largest = std::max(largest, std::abs(live.constBits()[byte] - image.constBits()[byte]));
            EXPECT_LE(largest, 2);
        }
    }
}

TEST_F(Turning, LetterboxedCoversLookAsTheyDoAtRestThroughoutATurn)
{
    publishing::Book book = colouredBook(1);
    // In a half of 300 by 400 each leaves 150 above and below, where the board would be beside a back cover.
    book.files.insert("front.png", publishing::solidPicture(rightOf(0), {60, 20}));
    book.files.insert("back.png", publishing::solidPicture(leftOf(2), {60, 20}));
    book.cover = "front.png";
    book.backCover = "back.png";
    open(book);

    const struct {
        int index;
        qreal side; ///< Of the spine, where the picture is.
        QColor color;
    } covers[] = {{0, 1, rightOf(0)}, {2, -1, leftOf(2)}};
    for (const auto& [index, side, color] : covers) {
        SCOPED_TRACE(index);
        goTo(index);
        const QImage atRest = screenshot();
        // The cover is left by nextPage and the back cover by prevPage; passing false picks the
        // opposite call, which brings the picture back.
        const auto turn = [&, side = side](bool away) {
            (side > 0) == away ? view->nextPage() : view->prevPage();
        };
        // Above the picture, below it, and on it.
        const auto expectLeafStandingAt60 = [&, side = side, color = color] {
            for (const qreal y : {10, 100, 390})
                EXPECT_THAT(colorAt(at(300 + 20 * side, y)), isColor(Qt::black)) << "y " << y;
            EXPECT_THAT(colorAt(at(300 + 20 * side, 200)), isColor(shaded(color, 60)));
        };

        turn(true);
        EXPECT_LE(largestDifference(screenshot(), atRest), 2);
        advance(167ms);
        expectLeafStandingAt60();
        advance(833ms);

        turn(false);
        // At 333 ms the returning leaf is at 120 degrees, 60 from the picture's own side. At 500
        // ms it is flat but not landed, at 1000 ms landed, and both must match the rest.
        advance(333ms);
        expectLeafStandingAt60();
        advance(167ms);
        EXPECT_LE(largestDifference(screenshot(), atRest), 2);
        advance(500ms);
        EXPECT_EQ(view->pageIndex(), index);
        EXPECT_LE(largestDifference(screenshot(), atRest), 2);
    }
}

TEST_F(Turning, ChainedLeavesStackInOrderAndLandOnce)
{
    open();
    goTo(1);
    view->nextPage();
    advance(100ms);
    // A further nextPage is accepted while a leaf is turning and moves the index at once, from 2
    // to 3. The prevPage and the jump that follow are dropped.
    view->nextPage();
    view->prevPage();
    view->jumpToPage(0);
    EXPECT_EQ(view->pageIndex(), 3);

    advance(83ms); // The leaves stand at 66 and 30 degrees.
    expectAcross({leftOf(1), leftOf(1), shaded(rightOf(1), 66), rightOf(3)});
    // The first leaf, at 66 degrees, reaches about 300 + 300 * cos 66 = 422 and the second, at 30,
    // about 560, so x 500 shows the second one.
    EXPECT_THAT(colorAt(at(500)), isColor(shaded(rightOf(2), 30)));
    advance(234ms); // At 150 and 114.
    expectAcross({leftOf(1), shaded(leftOf(3), 66), rightOf(3), rightOf(3)});
    EXPECT_THAT(colorAt(at(100)), isColor(shaded(leftOf(2), 30)));

    // 83 + 234 + 682 = 999 ms since the second turn began, one short of the landing that both
    // leaves share.
    advance(682ms);
    EXPECT_THAT(events.take(), ElementsAre(flipping, flipping));
    advance(1ms);
    EXPECT_THAT(events.take(), ElementsAre(onSpread));
    expectAtRestOn(3);
}

TEST_F(Turning, ATurnThatStartsBeforeTheLandingReplacesIt)
{
    open();
    view->nextPage();
    advance(900ms);
    // The first turn was due to land at 1000 ms. The jump at 900 cancels that and lands at 1400,
    // with the nextPage during it dropped. Unlike nextPage, a jump leaves the index alone while it
    // runs.
    view->jumpToPage(4);
    view->nextPage();
    advance(499ms);
    EXPECT_THAT(events.take(), ElementsAre(flipping, flipping));
    EXPECT_EQ(view->pageIndex(), 1);
    advance(1ms);
    EXPECT_THAT(events.take(), ElementsAre(onSpread));
    advance(2s);
    EXPECT_THAT(events.take(), IsEmpty());
    expectAtRestOn(4);
}

TEST_F(Turning, StopsAtTheCovers)
{
    open(colouredBook(0));
    view->prevPage();
    view->jumpToPage(-5);
    liftLeaf(10);
    release(at(10));
    advance(1s);
    EXPECT_THAT(events.take(), IsEmpty());

    view->jumpToPage(1000);
    advance(500ms);
    view->nextPage();
    liftLeaf(590);
    release(at(590));
    advance(1s);
    EXPECT_THAT(events.take(), ElementsAre(flipping, onBackCover));
    expectAtRestOn(1);
}

TEST_F(Turning, ADraggedLeafFallsToTheNearerSide)
{
    // Angles count from flat on the right, and 90 already belongs to the left: from 590 it lands
    // on 3, from 10 it stays on 2. At 89 the leaf falls to the right, giving 2 and 1.
    const struct {
        qreal edge;
        qreal angle;
        int landing;
    } drags[] = {{590, 89, 2}, {590, 90, 3}, {10, 90, 2}, {10, 89, 1}};
    open();
    for (const auto& [edge, angle, landing] : drags) {
        SCOPED_TRACE(testing::Message() << "from x " << edge << " to " << angle);
        goTo(2);
        liftLeaf(edge);
        dragTo(angle);
        // Neither nextPage on a held leaf nor prevPage on a settling one may have an effect. The
        // release is made where the pointer already is, so that it does not change the angle.
        view->nextPage();
        release(stage()->pointerPosition());
        view->prevPage();
        advance(500ms);
        EXPECT_THAT(events.take(), ElementsAre(onSpread));
        expectAtRestOn(landing);
    }
}

TEST_F(Turning, ADragThatFellBackLeavesNothingBehindForTheNextTurn)
{
    open();
    goTo(2);
    liftLeaf(10);
    expectAcross({shaded(leftOf(2), 15), shaded(leftOf(2), 15), rightOf(2), rightOf(2)});
    release(at(10));
    advance(500ms);
    view->nextPage();
    advance(167ms);
    expectAcross({leftOf(2), leftOf(2), shaded(rightOf(2), 60), rightOf(3)});
    advance(1s);

    liftLeaf(590);
    release(at(590));
    advance(500ms);
    view->prevPage();
    advance(167ms);
    expectAcross({leftOf(2), shaded(leftOf(3), 60), rightOf(3), rightOf(3)});
}

TEST_F(Turning, OnlyAPressInAStripIsTakenAndATapThereStillLiftsTheLeaf)
{
    open();
    goTo(2);
    EventLog presses(stage(), {PointerEvent::PRESS});
    // 25 and 574 lie just outside the strips, so these presses reach the stage, while the one at
    // 575 does not.
    for (const qreal x : {25, 574})
        click(at(x));
    EXPECT_EQ(presses.take().size(), 2);

    click(at(575));
    EXPECT_TRUE(presses.isEmpty());
    click(at(300));
    // Neither the tap's own release nor the click at 300 puts the leaf down, so it still follows
    // the pointer to 120. The release in the click at 150 drops it, past 90 and therefore onto 3.
    advance(500ms);
    dragTo(120);
    expectAcross({leftOf(2), shaded(leftOf(3), 60), rightOf(3), rightOf(3)});
    click(at(150));
    advance(500ms);
    expectAtRestOn(3);
}

TEST_F(Turning, AJumpTakesOverASettlingLeaf)
{
    open();
    goTo(2);
    liftLeaf(590);
    dragTo(120);
    release(stage()->pointerPosition());
    advance(200ms);
    // The leaf was falling towards 3; the jump replaces that landing, so no onSpread is sent
    // before onCover.
    view->jumpToPage(0);
    advance(2s);
    EXPECT_THAT(events.take(), ElementsAre(flipping, onCover));
    expectAtRestOn(0);
}

TEST_F(Turning, SwipesTurnAgainstTheirDirection)
{
    open();
    goTo(2);
    swipe(at(500), at(200));
    advance(1s);
    expectAtRestOn(3);
    swipe(at(200), at(500));
    advance(1s);
    swipe(at(300, 50), at(300, 350));
    advance(1s);
    expectAtRestOn(2);
}

TEST_F(Turning, AnyMixOfInputComesToRestOnTheCurrentSpread)
{
    open();
    goTo(1);
    QRandomGenerator random(20240101);
    bool pressed = false;
    // The exchange clears the flag as it reads it, so a press gets one release. The copy kept in
    // actions refers to the same flag.
    const auto letGo = [&] {
        if (std::exchange(pressed, false))
            release(stage()->pointerPosition());
    };
    const std::function<void()> actions[] = {
        [&] { view->nextPage(); },
        [&] { view->prevPage(); },
        [&] { view->jumpToPage(random.bounded(-1, 7)); },
        [&] {
            letGo();
            press(at(random.bounded(2) ? 10 : 590));
            pressed = true;
        },
        [&] { dragTo(random.bounded(181)); },
        letGo,
        [&] {
            letGo();
            swipe(at(random.bounded(600)), at(random.bounded(600)));
        },
        [&] { view->resetSize(0.5 + random.bounded(0.7), 1 + random.bounded(60.0)); },
    };

    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 12; ++step) {
            actions[random.bounded(int(std::size(actions)))]();
            advance(Duration(std::array{0, 16, 130, 250, 499, 500, 700}[random.bounded(7)]));
        }
        // A leaf that a hold has lifted waits for one more release.
        letGo();
        advance(500ms);
        click(at(300));
        advance(1s);
        expectAtRestOn(view->pageIndex());
        if (const auto sent = events.take(); !sent.empty()) {
            EXPECT_NE(sent.back(), flipping);
        }
    }
    advance(2s);
    // A clock that is idle after the last landing shows that no turn, hold or settling leaf is
    // still asking for time.
    EXPECT_TRUE(Clock::instance().isIdle());
}

} // namespace

} // namespace quillo::test
