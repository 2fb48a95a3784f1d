/*
 * Works a skinned VideoPlayer as a user would, with clicks, drags and keys on the parts of its
 * skin, and reads the outcome from the skin's state, the labels, the pixels and the sound. The
 * player sits in a panel on the stage, which gives the full screen tests a parent to come back to.
 * Tests call load() before they touch the controls, as it waits until the first picture of the
 * clip is visible.
 */
#include "media/VideoPlayer.h"

#include "core/Storage.h"
#include "media/ScrubBar.h"
#include "media/VolumeBar.h"
#include "support/LongClip.h"
#include "support/Loudspeaker.h"
#include "support/StageTest.h"

namespace quillo::test {

namespace {

using namespace publishing;

class VideoPlayerTest : public StageTest {
public:
    VideoPlayerTest()
    {
        player.setSkinClass("skins2/vedioPlayer/OrvVideoPlayerSkin");
        // With the size below, this puts the centre at (80 + 320, 60 + 240) = (400, 300), the
        // point that shows() samples.
        player.setPosition({80, 60});
        player.setSize({640, 480});
        addChild(&panel, &player);
        addChild(stage(), &panel);
    }

    // A failed assertion here ends only this function, and the calling test runs on.
    void load(const Samples& sound = {})
    {
        const QString path = Storage::instance().directory() + "/clip.mp4";
        writeFile(path, longClip(ClipFormat::Mp4, sound));
        player.videoDisplay()->setSource(path);
        ASSERT_TRUE(shows(Qt::red));
    }

    static bool shows(const QColor& color)
    {
        return waitUntil([&] { return isColor(color, 12).Matches(colorAt({400, 300})); });
    }

    // The thumb's centre travels the track's width less one thumb, so a share is measured over
    // that distance. On a track of 200 with a thumb of 20, a share of 0.75 lies 45 to the right of
    // the centre, and a share of 1 lies 90.
    static QPointF along(const SkinHost* slider, qreal share)
    {
        const QQuickItem* track = slider->part("track");
        return centreOf(track) +
               QPointF((share - 0.5) * (track->width() - slider->part("thumb")->width()), 0);
    }

    QString text(const char* label) const { return player.part(label)->property("text").toString(); }
    QString state() const { return player.skin()->state(); }

    // Declared before the player and so destroyed after it.
    Node panel;
    VideoPlayer player;
};

TEST_F(VideoPlayerTest, ToggleStartsAndPausesTheVideo)
{
    EXPECT_EQ(state(), "uninitialized");
    load();
    QQuickItem* toggle = player.part("playPauseButton");
    EXPECT_EQ(state(), "ready");
    EXPECT_EQ(text("currentTimeDisplay"), "0:00");
    EXPECT_EQ(text("durationDisplay"), "1:30");

    click(toggle);
    EXPECT_EQ(state(), "playing");
    EXPECT_TRUE(toggle->property("selected").toBool());
    EXPECT_TRUE(waitUntil([&] { return text("currentTimeDisplay") != "0:00"; }));
    click(toggle);
    EXPECT_EQ(state(), "paused");

    // The change of source comes while the player is paused; the click then asks for a file that
    // is not there. The error arrives later, so it is awaited, and the button must have dropped
    // its selection by then.
    player.videoDisplay()->setSource("/missing.mp4");
    click(toggle);
    EXPECT_TRUE(waitUntil([&] { return state() == "playbackError"; }));
    EXPECT_FALSE(toggle->property("selected").toBool());
}

TEST_F(VideoPlayerTest, ScrubbingSeeksUnderATipAndThenPlaysOn)
{
    load();
    auto* bar = player.part<ScrubBar>("scrubBar");
    // 0.505 of 90 seconds is 45.45, which the label cuts to 0:45. At exactly one half, a rounding
    // of the pointer's position could give 0:44.
    click(along(bar, 0.505));
    EXPECT_TRUE(shows(Qt::green));
    EXPECT_EQ(text("currentTimeDisplay"), "0:45");
    EXPECT_EQ(state(), "ready");

    click(player.part("playPauseButton"));
    press(centreOf(bar->part("thumb")));
    // The player spans x 80 to 720 and y 60 to 540, so this point is past its right edge and above
    // its top. The value stops at 1.
    glideTo({790, 20});
    EXPECT_EQ(bar->value(), 1) << "the drag goes on outside the player";
    glideTo(along(bar, 0.75));
    EXPECT_TRUE(shows(Qt::blue));
    // Relies on the tip's label being the last descendant of the bar while the thumb is held.
    EXPECT_EQ(descendants<QQuickItem>(bar).back()->property("text").toString(), bar->timeText());
    EXPECT_NEAR(bar->time().count(), 67'500, 500);

    const size_t withTip = descendants<QQuickItem>(bar).size();
    release(along(bar, 0.75));
    EXPECT_LT(descendants<QQuickItem>(bar).size(), withTip);
    EXPECT_EQ(state(), "playing");
    // The drag ended near 67.5 seconds, so passing 68 takes actual playing.
    EXPECT_TRUE(waitUntil([&] { return player.videoDisplay()->currentTime() > 68s; }));
    EXPECT_EQ(formatTime(1h + 2min + 5s), "1:02:05");
}

TEST_F(VideoPlayerTest, VolumeBarTurnsTheSoundDownOffAndBackOn)
{
    Loudspeaker speaker;
    load(tone(60));
    auto* bar = player.part<VolumeBar>("volumeBar");
    // The lower bound tells a low volume from silence, the upper one from the full level, which is
    // above 0.3.
    const auto isQuiet = [&] { return speaker.level() > 0.02 && speaker.level() < 0.15; };
    click(player.part("playPauseButton"));
    EXPECT_TRUE(waitUntil([&] { return speaker.level() > 0.3; }));

    click(along(bar, 0.5));
    EXPECT_TRUE(waitUntil(isQuiet)) << speaker.level();
    click(bar->part("muteButton"));
    EXPECT_TRUE(speaker.fallsSilent());
    EXPECT_EQ(state(), "playing");
    // The second click brings back the volume from before the muting, not the full one.
    click(bar->part("muteButton"));
    EXPECT_NEAR(bar->value(), 0.5, 0.02);
    EXPECT_TRUE(waitUntil(isQuiet)) << speaker.level();
}

TEST_F(VideoPlayerTest, FullScreenKeepsPlayingAndEveryWayBackRestoresThePlayer)
{
    load();
    player.videoDisplay()->seek(31s);
    click(player.part("playPauseButton"));
    QWindow* window = stage()->window();

    const std::function<void()> waysBack[] = {
        [&] { click(player.part("fullScreenButton")); },
        [] { pressKey(Qt::Key_Escape); },
        [&] { window->showNormal(); },
        [&] { removeFromParent(&panel); },
    };
    for (const auto& goBack : waysBack) {
        click(player.part("fullScreenButton"));
        ASSERT_TRUE(waitUntil([&] { return player.size() == window->screen()->size(); }));
        EXPECT_EQ(state(), "playingAndFullScreen");
        EXPECT_EQ(player.mapToScene({}), QPointF());
        EXPECT_EQ(player.part("playerControls")->width(), 755);
        // Playing began at 31 seconds, so a time below 30 would mean that the change of screen had
        // started the clip over.
        EXPECT_GE(player.videoDisplay()->currentTime(), 30s);

        goBack();
        ASSERT_TRUE(waitUntil([&] { return stage()->size() == QSizeF(800, 600); }));
        EXPECT_EQ(state(), "playing");
        EXPECT_EQ(player.parentItem(), &panel);
        EXPECT_EQ(QRectF(player.position(), player.size()), QRectF(80, 60, 640, 480));
    }
}

TEST_F(VideoPlayerTest, FullScreenOutlastsTheWindowManagersWayThereAndKeepsASizeForTheWayBack)
{
    load();
    QWindow* window = stage()->window();
    // A window manager may report a state of the window's after the request for the full screen.
    window->showNormal();
    player.setFullScreen(true);
    ASSERT_TRUE(waitUntil([&] { return player.size() == window->screen()->size(); }));
    processEvents();
    EXPECT_TRUE(player.isFullScreen());
    EXPECT_EQ(window->windowStates(), Qt::WindowFullScreen);

    // The new size must not show while the screen is filled, but it is kept: the way back ends at
    // 320 by 240, at the old position.
    player.setSize({320, 240});
    EXPECT_EQ(player.size(), window->screen()->size());
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return stage()->size() == QSizeF(800, 600); }));
    EXPECT_EQ(QRectF(player.position(), player.size()), QRectF(80, 60, 320, 240));
}

} // namespace

} // namespace quillo::test
