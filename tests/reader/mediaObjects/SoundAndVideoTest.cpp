/*
 * Loads sound and video items, works their buttons and checks what is heard, seen and reported.
 * The spread's kinds, MediaSound and MediaVideo, show a single button whose style name tells the
 * state; the video of the viewer has a whole player with a skin and controls. Sound and decoding
 * run in real time and are waited for, while timeouts follow the test clock and are stepped with
 * advance. Most tests also take the item off the stage, because leaving must stop playback and
 * returning must start afresh.
 */
#include "mediaObjects/MediaSound.h"
#include "mediaObjects/MediaSoundOri.h"
#include "mediaObjects/MediaVideo.h"
#include "mediaObjects/MediaVideoPlayerOri.h"
#include "reader/mediaObjects/MediaObjectTest.h"
#include "support/LongClip.h"
#include "support/Loudspeaker.h"

namespace quillo::test {

namespace {

using namespace publishing;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundAndVideoTest : public MediaObjectTest {
protected:
    /// In the picture, clear of the button.
    static constexpr QPointF picture{150, 115};

    static void writeClip() { writeBookFile("clip.mp4", longClip()); }

    static bool shows(const QColor& color)
    {
        // The frame arrives when the decoder is ready, so the colour is waited for. The tolerance
        // of 12 allows for what video compression does to a plain colour.
        return waitUntil([&] { return isColor(color, 12).Matches(colorAt(picture)); });
    }

    // Searches anew on each call and gives null when there is none, since buttons and displays
    // come and go with the item's state. Don't keep the result across a leave or a new load.
    template <typename T>
    T* find() const
    {
        const std::vector<T*> found = descendants<T>(media.get());
        return found.empty() ? nullptr : found.front();
    }

    /// The style name of the object's button; empty while it shows none.
    QString buttonStyle() const { return find<Button>() ? find<Button>()->styleName() : QString(); }
    bool isPlaying() const { return find<VideoDisplay>() && find<VideoDisplay>()->isPlaying(); }

    // Leaves and comes back with the same object, including the unload in between, so whatever it
    // kept from the first visit would show in the second.
    void leaveAndReturn()
    {
        removeFromParent(media.get());
        media->unload();
        addChild(stage(), media.get());
    }
};

TEST_F(SoundAndVideoTest, OnlyAnEmptyFileNameOrAnUnreadablePreviewFailsTheLoad)
{
    // The type comes in as an argument because a lambda's template parameter can't be named
    // plainly in a call. Nothing processes events here, so each report must be made during
    // loadContent itself.
    const auto check = [this]<typename Kind>(std::type_identity<Kind>) {
        place<Kind>({{"preImage", "red.png"}, {"autoPlay", "Y"}}).loadContent();
        EXPECT_THAT(reports.types(), ElementsAre(failed));
        place<Kind>({{"fileName", "missing"}, {"autoPlay", "Y"}}).loadContent();
        EXPECT_THAT(reports.types(), ElementsAre(loaded));
    };
    check(std::type_identity<MediaSound>());
    check(std::type_identity<MediaSoundOri>());
    check(std::type_identity<MediaVideoPlayerOri>());
    // The video goes last, since the lines below look into the object that this call leaves in
    // place.
    check(std::type_identity<MediaVideo>());
    ASSERT_TRUE(waitUntil([&] { return find<VideoDisplay>()->state() == VideoDisplay::State::Error; }));
    EXPECT_EQ(buttonStyle(), "BtnPlay");
    // The player's error turns up after the load was reported and must not add a second report.
    EXPECT_THAT(reports.types(), ElementsAre(loaded));

    load<MediaVideo>({{"fileName", "clip.mp4"}, {"preImage", "missing.png"}});
    EXPECT_THAT(reports.types(), ElementsAre(failed));
    EXPECT_THAT(media->childItems(), IsEmpty());
}

TEST_F(SoundAndVideoTest, SoundIsHeardFromItsStartUntilSwitchedOffOrLeft)
{
    Loudspeaker speaker;
    // The low note is short and the high one long. Playback that resumed instead of starting over
    // would be in the 800 part and would not sound the 400 again, so the list of notes at the end
    // proves each restart.
    writeBookFile("tune.mp3", mp3(tone(3, 400) + tone(70, 800)));
    load<MediaSound>({{"fileName", "tune.mp3"}, {"autoPlay", "Y"}});
    // The button names what a press will do, so it reads BtnSoundOff while the sound is on.
    EXPECT_EQ(buttonStyle(), "BtnSoundOff");
    ASSERT_TRUE(speaker.hears(2));

    click(middle);
    EXPECT_EQ(buttonStyle(), "BtnSoundOn");
    ASSERT_TRUE(speaker.fallsSilent());
    click(middle);
    ASSERT_TRUE(speaker.hears(4));

    removeFromParent(media.get());
    ASSERT_TRUE(speaker.fallsSilent());
    addChild(stage(), media.get());
    ASSERT_TRUE(speaker.hears(6));
    EXPECT_THAT(speaker.notes(), ElementsAre(400, 800, 400, 800, 400, 800));
}

TEST_F(SoundAndVideoTest, PressOnTheSoundSwitchGoesOnToTheItemsActions)
{
    load<MediaSound>({{"fileName", "missing.mp3"},
                      {"link", "Y"},
                      {"url", "http://example.org"},
                      {"doubleClickEnable", "Y"}});
    EventLog log(media.get(), {MediaObjectEvent::MEDIA_CLICK, MediaObjectEvent::MEDIA_DOUBLE_CLICK});
    click(middle);
    EXPECT_EQ(buttonStyle(), "BtnSoundOff");
    // Without this pause the next press could pair with the click before it.
    advance(1s);
    // Two presses switch the sound off and on again, so the style ends as it was. The item reports
    // one click and one double click for the pair.
    doubleClick(middle);
    EXPECT_EQ(buttonStyle(), "BtnSoundOff");
    EXPECT_THAT(log.types(), ElementsAre(MediaObjectEvent::MEDIA_CLICK, MediaObjectEvent::MEDIA_CLICK,
                                         MediaObjectEvent::MEDIA_DOUBLE_CLICK));
}

TEST_F(SoundAndVideoTest, SoundSwitchFillsTheFrameOnASpreadAndKeepsItsSizeInTheViewer)
{
    const auto switchBox = [this] { return QRectF(find<Button>()->position(), find<Button>()->size()); };
    load<MediaSound>({{"fileName", "a.mp3"}, {"alpha", "50"}}).setSize(120, 80);
    EXPECT_EQ(switchBox(), QRectF(0, 0, 120, 80));
    EXPECT_EQ(media->opacity(), 0.5);

    place<MediaSoundOri>({{"fileName", "a.mp3"}, {"bgColor", "#0000FF"}}).setSize(600, 400);
    media->loadContent();
    // The position is half of the frame, 600 / 2 and 400 / 2, and the size stays at 88 however
    // large the frame is.
    EXPECT_EQ(switchBox(), QRectF(300, 200, 88, 88));
    EXPECT_THAT(colorAt(middle), isColor(Qt::blue));
}

TEST_F(SoundAndVideoTest, LeavingRewindsAVideoAndReturningDependsOnTheItem)
{
    writeClip();
    const struct {
        const char* preview;
        const char* autoPlay;
        QColor atRest;
    } cases[] = {
        {"", "N", Qt::red}, {"lime.png", "N", Qt::green}, {"", "Y", Qt::red}, {"lime.png", "Y", Qt::red}};

    for (const auto& [preview, autoPlay, atRest] : cases) {
        SCOPED_TRACE(std::string(preview) + ' ' + autoPlay);
        const bool startsByItself = *autoPlay == 'Y';
        load<MediaVideo>({{"fileName", "clip.mp4"}, {"preImage", preview}, {"autoPlay", autoPlay}});
        // The second visit must look exactly like the first, though the first ended at 59 s, in
        // the blue part.
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(shows(atRest));
            EXPECT_EQ(isPlaying(), startsByItself);
            EXPECT_EQ(buttonStyle(), startsByItself ? "" : "BtnPlay");
            if (!startsByItself)
                click(middle);
            ASSERT_TRUE(shows(Qt::red));
            find<VideoDisplay>()->seek(59s);
            ASSERT_TRUE(shows(Qt::blue));
            leaveAndReturn();
        }
    }
}

TEST_F(SoundAndVideoTest, PreviewThatLoadsOffTheStageStartsNothing)
{
    writeClip();
    place<MediaVideo>({{"fileName", "clip.mp4"}, {"preImage", "lime.png"}, {"autoPlay", "Y"}}).loadContent();
    // The preview is still loading at this point, so its completion finds the item off the stage.
    // It is reported, but the display is not made until the item returns.
    removeFromParent(media.get());
    processEvents();
    EXPECT_THAT(reports.types(), ElementsAre(loaded));
    EXPECT_EQ(find<VideoDisplay>(), nullptr);

    addChild(stage(), media.get());
    EXPECT_TRUE(waitUntil([&] { return isPlaying(); }));
}

TEST_F(SoundAndVideoTest, VideoButtonKeepsItsTapsWhileThePicturePassesThemOn)
{
    writeClip();
    load<MediaVideo>({{"fileName", "clip.mp4"}, {"link", "Y"}, {"url", "http://example.org"}});
    EventLog log(media.get(), {MediaObjectEvent::MEDIA_CLICK});
    ASSERT_TRUE(shows(Qt::red));
    click(middle);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(buttonStyle(), "");

    // The pause button shows only while the pointer is over it. The pointer is first moved away
    // because the click has left it there.
    for (const bool isOver : {false, true, false, true}) {
        moveMouse(isOver ? middle : QPointF(500, 500));
        EXPECT_EQ(buttonStyle(), isOver ? "BtnPause" : "");
    }
    click(middle);
    EXPECT_EQ(find<VideoDisplay>()->state(), VideoDisplay::State::Paused);
    EXPECT_EQ(buttonStyle(), "BtnPlay");
    EXPECT_TRUE(log.isEmpty());

    click(middle);
    click(picture);
    // A click beside the button reaches the item and takes the video out of play to Ready, whereas
    // the button only pauses it.
    EXPECT_EQ(find<VideoDisplay>()->state(), VideoDisplay::State::Ready);
    EXPECT_THAT(log.types(), ElementsAre(MediaObjectEvent::MEDIA_CLICK));
}

TEST_F(SoundAndVideoTest, FingerPausesAVideoAnywhereOnIt)
{
    writeClip();
    load<MediaVideo>({{"fileName", "clip.mp4"}});
    ASSERT_TRUE(shows(Qt::red));
    // A finger can't hover to bring up the pause button, so a tap clear of it has to pause as
    // well.
    for (const QPointF& place : {picture, middle}) {
        tap(middle);
        EXPECT_TRUE(isPlaying());
        tap(place);
        EXPECT_EQ(find<VideoDisplay>()->state(), VideoDisplay::State::Paused);
        EXPECT_EQ(buttonStyle(), "BtnPlay");
    }
}

TEST_F(SoundAndVideoTest, ViewerVideoWaitsOnItsFirstFrameAndLeavesFullScreenWhenUnloaded)
{
    writeClip();
    place<MediaVideoPlayerOri>({{"fileName", "clip.mp4"}, {"preImage", "lime.png"}, {"autoPlay", "Y"}})
        .setSize(400, 300);
    media->loadContent();
    // Both the preview and autoPlay are set, yet the clip's own first frame shows and the player
    // stays ready.
    ASSERT_TRUE(shows(Qt::red));
    auto* player = find<VideoPlayer>();
    EXPECT_EQ(player->skin()->state(), "ready");

    player->videoDisplay()->seek(70s);
    click(player->part("playPauseButton"));
    ASSERT_TRUE(shows(Qt::blue));
    click(player->part("fullScreenButton"));
    // Unloading in full screen must give the player back its 400 x 300, rewind it from 70 s and
    // stop it.
    leaveAndReturn();
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_EQ(player->size(), QSizeF(400, 300));
    EXPECT_TRUE(shows(Qt::red));
    EXPECT_EQ(player->skin()->state(), "ready");
}

TEST_F(SoundAndVideoTest, ControlsHideAfterTheFirstTapAndThePictureTogglesThem)
{
    load<MediaVideoPlayerOri>({{"fileName", "missing.mp4"}, {"width", "400"}, {"height", "300"}});
    const auto* player = find<VideoPlayer>();
    const auto areShown = [player] { return player->part("playerControls")->isVisible(); };
    // Six seconds is longer than the hiding time of five, so this shows that the countdown waits
    // for the first tap.
    advance(6s);
    click(picture);
    advance(4s);
    // A press on a control doesn't extend the countdown: 4000 + 999 + 1 ms after the first tap the
    // controls go.
    click(player->part("playPauseButton"));
    advance(999ms);
    EXPECT_TRUE(areShown());
    advance(1ms);
    EXPECT_FALSE(areShown());

    for (const bool shown : {true, false, true}) {
        advance(3s);
        click(picture);
        EXPECT_EQ(areShown(), shown);
    }
    // The last tap brought the controls back, and this showing gets five full seconds of its own.
    advance(4999ms);
    EXPECT_TRUE(areShown());
    advance(1ms);
    EXPECT_FALSE(areShown());
}

} // namespace

} // namespace quillo::test
