/*
 * Turns the pages of a book whose first spreads carry sounds of different pitch, and checks by the
 * recorded notes that a sound starts with its spread and ends with it.
 */
#include "publishing/FixtureMedia.h"
#include "reader/BookTest.h"
#include "support/Loudspeaker.h"

namespace quillo::test {

namespace {

class BackgroundSound : public BookTest {
protected:
    Loudspeaker speaker;
};

TEST_F(BackgroundSound, PlaysOnlyWhileItsSpreadIsTheCurrentOne)
{
    publishing::Book book = colouredBook();
    book.files.insert("low.mp3", publishing::mp3(publishing::tone(2, 400)));
    book.files.insert("high.mp3", publishing::mp3(publishing::tone(2, 900)));
    book.spreads[0].sound = "low.mp3";
    book.spreads[1].sound = "high.mp3";
    // A thousand runs of two seconds outlast the test, so silence comes from leaving the spread.
    book.spreads[0].soundRepeats = book.spreads[1].soundRepeats = 1000;
    book.spreads[2].sound = "missing.mp3";
    open(book);

    goTo(1);
    ASSERT_TRUE(speaker.hears());
    goTo(2);
    ASSERT_TRUE(speaker.hears(2));
    goTo(3);
    ASSERT_TRUE(speaker.fallsSilent());
    goTo(1);
    ASSERT_TRUE(speaker.hears(3));
    view->unload();
    ASSERT_TRUE(speaker.fallsSilent());
    EXPECT_THAT(speaker.notes(), testing::ElementsAre(400, 900, 400));
}

} // namespace

} // namespace quillo::test
