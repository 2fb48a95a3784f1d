/*
 * Turns to a spread that has a background sound and a video set to autoplay, leaves it and comes
 * back, checking that both stop and then start from their beginning. The second round of the loop
 * proves the rewind, since the first leaves the video at 59 s.
 */
#include "media/VideoDisplay.h"
#include "reader/BookTest.h"
#include "support/LongClip.h"
#include "support/Loudspeaker.h"

namespace quillo::test {

namespace {

using namespace publishing;

using SpreadPlaybackTest = BookTest;

TEST_F(SpreadPlaybackTest, TurningSilencesTheBackgroundSoundAndRewindsTheVideo)
{
    Loudspeaker speaker;
    Book book = colouredBook();
    book.files.insert("tune.mp3", mp3(tone(3, 400) + tone(70, 800)));
    book.files.insert("clip.mp4", longClip());
    book.spreads[0].sound = "tune.mp3";
    book.spreads[0].items = {
        {.kind = "video", .box = {0, 0, 200, 150}, .file = "clip.mp4", .autoPlay = true}};
    const auto shows = [this](const QColor& color) {
        return waitUntil([&] { return isColor(color, 12).Matches(colorAt(at(40, 40))); });
    };
    open(book);

    for (int visit = 0; visit < 2; ++visit) {
        speaker.clear();
        goTo(1);
        ASSERT_TRUE(speaker.hears(2));
        EXPECT_THAT(speaker.notes(), testing::ElementsAre(400, 800));

        // Looked up again on each visit, then still used after the turn away, so the display has
        // to outlive that turn.
        VideoDisplay* display = descendants<VideoDisplay>(stage()).at(0);
        ASSERT_TRUE(waitUntil([&] { return display->currentTime() > 0ms; }));
        EXPECT_LT(display->currentTime(), 59s);
        display->seek(59s);
        ASSERT_TRUE(shows(Qt::blue));

        goTo(2);
        EXPECT_FALSE(display->isPlaying());
        ASSERT_TRUE(speaker.fallsSilent());
    }
}

} // namespace

} // namespace quillo::test
