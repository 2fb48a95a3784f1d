/*
 * Checks which state's picture is on show as the clock advances, commands arrive and the object
 * leaves the stage. Three plain colours stand for the states, so a pixel tells which one is
 * visible and whether a fade is running. An idle clock proves that neither a fade nor a period is
 * still pending.
 */
#include "mediaObjects/MediaStates.h"

#include "reader/mediaObjects/MediaObjectTest.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

class MediaStatesTest : public MediaObjectTest {
protected:
    MediaStates& loadColors(const QString& timeInterval, const QString& autoPlay = "Y")
    {
        return load<MediaStates>({{"timeInterval", timeInterval}, {"autoPlay", autoPlay}},
                                 {"red.png", "lime.png", "blue.png"});
    }
};

TEST_F(MediaStatesTest, FadesFromStateToStateAndStartsOverWhenShownAgain)
{
    loadColors("2");
    advance(1999ms);
    EXPECT_THAT(colorAt(middle), isColor(Qt::red));
    // Now 2300 ms have passed, 300 ms into the first fade, so red and green are mixed.
    advance(301ms);
    const QColor fading = colorAt(middle);
    EXPECT_TRUE(fading.red() > 20 && fading.green() > 20);
    advance(700ms);
    EXPECT_THAT(colorAt(middle), isColor(Qt::green, 0));
    // At 7 s the switches at 4 s and 6 s have led over blue back to red. The fade counts within
    // the period and doesn't lengthen it.
    advance(4000ms);
    EXPECT_THAT(colorAt(middle), isColor(Qt::red, 0));

    // The next switch came at 8 s, so the object is taken away 300 ms into a fade to green. On its
    // return it must begin with red and a full period.
    advance(1300ms);
    removeFromParent(media.get());
    advance(100ms);
    EXPECT_TRUE(Clock::instance().isIdle()) << "left in mid-fade";
    addChild(stage(), media.get());
    advance(1999ms);
    EXPECT_THAT(colorAt(middle), isColor(Qt::red, 0));
    advance(1001ms);
    EXPECT_THAT(colorAt(middle), isColor(Qt::green, 0));
}

TEST_F(MediaStatesTest, OnlyACommandThatSwitchesRestartsThePeriod)
{
    MediaStates& states = loadColors("3");
    advance(1s);
    // The switch at 1 s restarts the period of 3 s, so the next one is due at 4 s. Naming the
    // current state again at 3 s, or an unknown one, must not postpone it.
    states.goState("s2");
    advance(2s);
    states.goState("s2");
    states.goState("unknown");
    advance(999ms);
    EXPECT_EQ(states.currentIndex(), 2);
    advance(1ms);
    EXPECT_EQ(states.currentIndex(), 0);
}

TEST_F(MediaStatesTest, ASwitchInMidFadeComesToRestOnItsOwnState)
{
    loadColors("3", "N");
    // An id works with or without its letter: the last one, 0, leads back to the red first state.
    for (const QString id : {"s1", "s2", "0"}) {
        media->goState(id);
        advance(400ms);
    }
    advance(5s);
    EXPECT_THAT(colorAt(middle), isColor(Qt::red, 0));
    EXPECT_TRUE(Clock::instance().isIdle());
}

TEST_F(MediaStatesTest, WithoutAnIntervalItSwitchesOnlyOnCommandAndAtOnce)
{
    // Zero, a negative number and a word all count as no interval, even with autoPlay on. The
    // colour is read without advancing the clock, so a fade would show here.
    for (const QString interval : {"0", "-1", "soon"}) {
        loadColors(interval).goState("s2");
        EXPECT_THAT(colorAt(middle), isColor(Qt::blue));
        EXPECT_TRUE(Clock::instance().isIdle());
    }
}

TEST_F(MediaStatesTest, StaysStillIfItFinishesLoadingOffTheStage)
{
    place<MediaStates>({{"timeInterval", "1"}, {"autoPlay", "Y"}}, {"red.png", "blue.png"}).loadContent();
    removeFromParent(media.get());
    processEvents();
    EXPECT_THAT(reports.take(), ElementsAre(loaded));
    EXPECT_TRUE(Clock::instance().isIdle());
}

TEST_F(MediaStatesTest, ReportsExactlyOnce)
{
    // An empty name among the images is no failure, but an empty list is, and one missing file
    // fails the whole load with a single report.
    const std::pair<QStringList, EventType> cases[] = {{{}, failed},
                                                       {{"red.png", "missing.png", "blue.png"}, failed},
                                                       {{"red.png", ""}, loaded},
                                                       {{""}, loaded}};
    for (const auto& [images, report] : cases) {
        load<MediaStates>({}, images);
        EXPECT_THAT(reports.take(), ElementsAre(report)) << images.join(',').toStdString();
    }
}

} // namespace
} // namespace quillo::test
