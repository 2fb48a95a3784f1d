/*
 * Checks the video player's skin and the skins of its controls. The player and the toggle are
 * taken through named states set on the skin, after which parts, colours and pixels are compared.
 * The scrub bar is pressed with the mouse instead, since its tip exists only during the press.
 * colorOf() and tipOf() reach into a skin for these checks.
 */
#include "media/ScrubBar.h"
#include "media/VideoPlayer.h"
#include "pictures/Graphic.h"
#include "theme/SkinTest.h"

namespace quillo::test {
namespace {

using PlayerSkins = SkinTest;

QColor colorOf(const SkinHost* host, const char* label)
{
    return host->part(label)->property("color").value<QColor>();
}

// Searches afresh on each call, because the tip comes and goes. Null means that there is none,
// which the test below expects after the release.
const QQuickItem* tipOf(const ScrubBar* bar)
{
    for (const QQuickItem* item : descendants<QQuickItem>(bar->skin())) {
        if (item->objectName() == QLatin1String("tip"))
            return item;
    }
    return nullptr;
}

TEST_F(PlayerSkins, FullScreenDropsTheFrameAndShadowAndRecoloursTheControls)
{
    // The usual stage is 800 wide and would cut off a player of 860.
    resizeStage(900, 560);
    auto* player = show<VideoPlayer>("skins2/vedioPlayer/OrvVideoPlayerSkin");
    player->setSize({860, 500});
    QQuickItem* skin = player->skin();
    const QQuickItem* controls = player->part("playerControls");
    const QStringList statuses{"uninitialized", "loading",   "ready",         "playing",
                               "paused",        "buffering", "playbackError", "disabled"};

    for (const bool full : {false, true}) {
        // Empty again for each mode, so statuses are compared within a mode and not across the
        // two.
        std::optional<QImage> look;
        for (const QString& status : statuses) {
            const QString state = status + (full ? "AndFullScreen" : "");
            SCOPED_TRACE(qPrintable(state));
            skin->setState(state);
            const bool disabled = status == "disabled";
            EXPECT_EQ(skin->opacity(), disabled ? 0.5 : 1);
            // A status that is only waiting or has failed shows nothing of its own.
            if (!disabled) {
                const QImage now = screenshot();
                // The first status is compared with itself and then kept as the reference. The
                // disabled one is left out, as its half opacity changes the pixels.
                EXPECT_EQ(now, look.value_or(now));
                look = look.value_or(now);
            }

            EXPECT_EQ(player->part("dropShadow")->isVisible(), !full);
            EXPECT_EQ(player->part("frame")->isVisible(), !full);
            EXPECT_EQ(skin->property("chromeColor").value<QColor>(),
                      full ? QColor(0xCCCCCC) : QColor(Qt::white));
            EXPECT_THAT(colorOf(player, "currentTimeDisplay"), isColor(full ? 0x00AECD : 0xFFFFFF));
            EXPECT_THAT(colorOf(player, "durationDisplay"), isColor(full ? 0xFFFFFF : 0xF2F2F2));
            EXPECT_EQ(colorOf(player, "timeDivider"), colorOf(player, "durationDisplay"));

            const QQuickItem* video = player->part("videoDisplay");
            // The video has to cover the whole skin in both modes, measured in the skin's own
            // coordinates.
            EXPECT_EQ(video->mapRectToItem(skin, video->boundingRect()), skin->boundingRect());
            EXPECT_EQ(controls->width(), full ? 755 : 860);
            // The lower edge of the controls meets the bottom of the player, which is 500 high,
            // with no gap in either mode.
            EXPECT_EQ(controls->mapToItem(skin, {0, controls->height()}).y(), 500) << "at offset 0";
            EXPECT_EQ(player->part<SkinHost>("playPauseButton")->skinClass(),
                      "skins2/vedioPlayer/TBtnPlayPauseSkin");
            EXPECT_EQ(player->part<SkinHost>("scrubBar")->skinClass(), "skins2/vedioPlayer/ScrubBarSkin");
            EXPECT_EQ(player->part<SkinHost>("fullScreenButton")->skinClass().section('/', -1),
                      full ? "BtnLeaveFullScreenSkin" : "BtnFullScreenSkin");
        }
    }
}

TEST_F(PlayerSkins, TheToggleShowsPauseWhileSelectedAndNeverDims)
{
    auto* toggle = show<ToggleButton>("skins2/vedioPlayer/TBtnPlayPauseSkin");
    // The second round moves from the last state back to the first, so the pictures are exchanged
    // again on a skin that has already been through them all.
    for (int round = 0; round < 2; ++round) {
        for (const QString& state : toggleStates) {
            SCOPED_TRACE(qPrintable(state));
            const QImage look = lookIn(toggle, state);
            const auto pictures = descendants<Graphic>(toggle->skin());
            // Asserted, because front() below needs an element. A count of two would mean that the
            // old picture was left behind.
            ASSERT_EQ(pictures.size(), 1u) << "one picture, exchanged in place";
            EXPECT_EQ(pictures.front()->name().section('/', -1),
                      state.endsWith("AndSelected") ? "IconPause" : "IconPlay");
            EXPECT_EQ(toggle->skin()->opacity(), 1);
            // A disabled state must look like its enabled twin. Dropping the 8 letters of
            // "disabled" and putting "up" in front turns "disabledAndSelected" into
            // "upAndSelected".
            EXPECT_EQ(look,
                      lookIn(toggle, state.startsWith("disabled") ? state.mid(8).prepend("up") : state));
        }
    }
}

TEST_F(PlayerSkins, TheScrubBarAndItsTipKeepTheirMinimumAndTheTipStandsAbove)
{
    auto* bar = show<ScrubBar>("skins2/vedioPlayer/ScrubBarSkin");
    // With the bar at 100, a tip that starts 34 above it still lies on the stage.
    bar->setPosition({20, 100});
    EXPECT_EQ(bar->size(), QSizeF(60, 14));
    bar->setSize({10, 5});
    EXPECT_EQ(bar->size(), QSizeF(60, 14)) << "a host that asks for less";
    bar->setSize({240, 14});

    press(centreOf(bar->part("thumb")));
    const QQuickItem* tip = tipOf(bar);
    ASSERT_TRUE(tip);
    EXPECT_GE(tip->width(), 40);
    EXPECT_EQ(tip->height(), 24);
    // The tip is 24 high, so a top at -34 puts its lower edge at -10 and leaves 10 pixels free
    // above the bar.
    EXPECT_EQ(tip->mapToItem(bar, {0, 0}).y(), -34);
    EXPECT_EQ(tip->findChild<QQuickItem*>("labelDisplay")->property("text"), bar->timeText());
    release(centreOf(bar->part("thumb")));
    EXPECT_FALSE(tipOf(bar));

    bar->setEnabled(false);
    EXPECT_EQ(bar->skin()->opacity(), 0.5);
}

} // namespace
} // namespace quillo::test
