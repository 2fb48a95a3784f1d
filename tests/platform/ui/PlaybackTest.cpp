/*
 * Plays generated clips through a VideoDisplay on a stage and through a Sound, and judges them
 * from outside: by pixels of the stage, by the notes a Loudspeaker records, and by the files the
 * process holds open. Tests write a clip into the storage directory, hand its address to the
 * player and then poll with waitUntil, since loading and playing go on while they wait. The long
 * clip turns from red to green to blue, so a colour tells which stretch is on screen.
 */
#include "core/Storage.h"
#include "media/Sound.h"
#include "media/VideoDisplay.h"
#include "support/LongClip.h"
#include "support/Loudspeaker.h"
#include "support/StageTest.h"

#include <QDir>
#include <QTcpServer>

namespace quillo::test {

namespace {

using namespace publishing;
using testing::ElementsAre;
using State = VideoDisplay::State;

class PlaybackTest : public StageTest {
public:
    PlaybackTest()
    {
        display.setSize({400, 400});
        addChild(stage(), &display);
    }

    // The name is joined on as it stands, with no percent encoding, so blanks, # and ? reach the
    // player raw. The directory has to be absolute for the address to hold.
    static QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = Storage::instance().directory() + u'/' + name;
        writeFile(path, bytes);
        return "file://" + path;
    }

    // Each entry of /proc/self/fd is a link to what the descriptor has open. Only the end of the
    // target is compared, so ".mp3" stands for any file with that ending.
    static bool isOpen(const QString& name)
    {
        const QFileInfoList descriptors = QDir("/proc/self/fd").entryInfoList(QDir::Files);
        return std::ranges::any_of(
            descriptors, [&](const QFileInfo& link) { return link.symLinkTarget().endsWith(name); });
    }

    static bool shows(const QColor& color)
    {
        return waitUntil([&] { return isColor(color, 12).Matches(colorAt({200, 200})); });
    }

    bool reaches(State state) const
    {
        return waitUntil([&] { return display.state() == state; });
    }

    // Destroyed before the StageTest base and whatever that base holds, as derived members go
    // first.
    VideoDisplay display;
};

class VideoFormatTest : public PlaybackTest, public testing::WithParamInterface<ClipFormat> {};

TEST_P(VideoFormatTest, PlaysSeeksAndRewindsWithoutAnAudioDevice)
{
    display.setSource(file("山 海 #1?%20.video", longClip(GetParam())));
    EXPECT_EQ(display.state(), State::Loading);
    ASSERT_TRUE(shows(Qt::red));
    EXPECT_EQ(display.state(), State::Ready);
    // In milliseconds, so anything from 88.5 to 91.5 seconds will do.
    EXPECT_NEAR(display.duration().count(), 90'000, 1500);
    // The bar above the picture must end between y 45 and y 55. A 4:3 picture 400 wide is 300 high
    // and leaves bars of 50.
    EXPECT_THAT(colorAt({200, 45}), isColor(Qt::black)) << "the picture keeps its proportions";
    EXPECT_THAT(colorAt({398, 55}), isColor(Qt::red, 12));

    display.seek(29s);
    display.play();
    ASSERT_TRUE(shows(Qt::green));
    display.pause();
    EXPECT_EQ(display.state(), State::Paused);
    // A seek while paused must still bring up the picture of the new place.
    display.seek(70s);
    ASSERT_TRUE(shows(Qt::blue));

    display.stop();
    EXPECT_EQ(display.currentTime(), 0ms);
    ASSERT_TRUE(shows(Qt::red));
}

TEST_P(VideoFormatTest, ReturnsToTheStartAtTheEndAndPlaysAgain)
{
    display.setSource(file("clip", colorVideo(GetParam(), {Qt::red, Qt::blue}, 0.5)));
    for (int round = 0; round < 2; ++round) {
        display.play();
        // Playing has to be seen under way first; otherwise the wait for Ready could be met before
        // the clip has begun.
        ASSERT_TRUE(waitUntil([&] { return display.currentTime() > 0ms; }));
        ASSERT_TRUE(reaches(State::Ready));
        EXPECT_EQ(display.currentTime(), 0ms);
        ASSERT_TRUE(shows(Qt::red));
    }
}

TEST_P(VideoFormatTest, IsHeardAgainAfterAStopOrASeek)
{
    Loudspeaker speaker;
    // The notes change at 3 and at 33 seconds, so the later seek to 35 lands in the 1200 tone.
    display.setSource(file("clip", longClip(GetParam(), tone(3, 400) + tone(30, 800) + tone(30, 1200))));
    // The speaker counts on across the rounds: 400 and 800 make two, and a second start from the
    // beginning makes four.
    for (const size_t notes : {2, 4}) {
        display.play();
        ASSERT_TRUE(speaker.hears(notes));
        display.stop();
        ASSERT_TRUE(speaker.fallsSilent());
    }
    display.play();
    ASSERT_TRUE(speaker.hears(5));
    display.seek(35s);
    ASSERT_TRUE(waitUntil([&] { return speaker.notes().back() == 1200; }));
    EXPECT_TRUE(shows(Qt::green));
    // A superset, because the 800 may still be heard between the fifth note and the seek.
    EXPECT_THAT(speaker.notes(), testing::IsSupersetOf({400, 800, 400, 800, 400, 1200}));
}

INSTANTIATE_TEST_SUITE_P(, VideoFormatTest, testing::Values(ClipFormat::Mp4, ClipFormat::Flv),
                         [](const auto& format) { return format.param == ClipFormat::Mp4 ? "Mp4" : "Flv"; });

TEST_F(PlaybackTest, VideoLetsItsFileGoWhenStoppedOffTheStage)
{
    display.setSource(file("clip.mp4", longClip()));
    ASSERT_TRUE(shows(Qt::red));
    display.seek(70s);
    display.play();
    ASSERT_TRUE(shows(Qt::blue));
    EXPECT_TRUE(isOpen("clip.mp4"));

    removeFromParent(&display);
    display.stop();
    EXPECT_TRUE(waitUntil([] { return !isOpen("clip.mp4"); }));

    addChild(stage(), &display);
    display.play();
    EXPECT_TRUE(display.isPlaying()) << "while it opens the file again";
    EXPECT_TRUE(shows(Qt::red));
}

TEST_F(PlaybackTest, UnplayableFilesEndInAnErrorAndPlaylistsAreNotFollowed)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/clip.ts";
    const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + url + "\n#EXT-X-ENDLIST\n";
    // The length is given because the tag holds zero bytes; read as a C string it would end after
    // four.
    const QByteArray emptyTag("ID3\4\0\0\0\0\0\0", 10);

    const std::pair<const char*, QString> cases[] = {
        {"missing", Storage::instance().directory() + "/missing.mp4"},
        {"folder", Storage::instance().directory()},
        {"empty", file("empty.mp4", {})},
        {"cut short", file("cut.mp4", colorVideo().left(200))},
        {"noise", file("noise.flv", "FLV\1" + QByteArray(5000, 'x'))},
        {"playlist", file("list.mp4", playlist)},
        {"playlist behind a tag", file("list.mp3", emptyTag + playlist)},
        {"address", url},
    };
    for (const auto& [name, source] : cases) {
        display.setSource(source);
        display.play();
        EXPECT_TRUE(reaches(State::Error)) << name;
    }
    // Nothing takes connections from the server, so one that it accepted during the cases would
    // still be pending.
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(PlaybackTest, SoundPlaysAsOftenAsAsked)
{
    Loudspeaker speaker;
    Sound sound(file("雨 #1?%20.mp3", mp3(tone(2, 400) + tone(2, 800))));
    // Both 0 and 1 play the sound once, and 2 plays it twice.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {400, 800}}, {1, {400, 800}}, {2, {400, 800, 400, 800}}};
    for (const auto& [loops, notes] : cases) {
        speaker.clear();
        sound.play(loops);
        ASSERT_TRUE(waitUntil([&] { return !sound.isPlaying(); }));
        ASSERT_TRUE(speaker.fallsSilent());
        EXPECT_EQ(speaker.notes(), notes) << loops;
    }
    EXPECT_TRUE(waitUntil([] { return !isOpen(".mp3"); }));
}

TEST_F(PlaybackTest, SoundStartsAfreshAndStops)
{
    Loudspeaker speaker;
    Sound sound(file("long.mp3", mp3(tone(3, 400) + tone(70, 800))));
    sound.play();
    ASSERT_TRUE(speaker.hears(2));
    // A second play() during the first goes back to the start and does not lay one run over the
    // other, hence four notes in strict order.
    sound.play();
    ASSERT_TRUE(speaker.hears(4));
    sound.stop();
    EXPECT_TRUE(speaker.fallsSilent());
    EXPECT_THAT(speaker.notes(), ElementsAre(400, 800, 400, 800));
}

TEST_F(PlaybackTest, SoundWithoutAnAudioDeviceEndsAtOnce)
{
    Sound sound(file("long.mp3", mp3(tone(70))));
    sound.play();
    EXPECT_TRUE(waitUntil([&] { return !sound.isPlaying(); }));
}

} // namespace

} // namespace quillo::test
