/*
 * Connects the parts of a skin to a video display. Clicks and slider changes become calls on the
 * display, whose events come back through showState() and showTimes() to update the skin's state,
 * the toggle, the scrub bar and the labels. skinAttached() does the wiring and must have found the
 * display before the other handlers run, as they use it unchecked. Full screen lasts as long as
 * the FullScreen object that the player owns.
 */
#include "media/VideoPlayer.h"

#include "controls/ToggleButton.h"
#include "media/FullScreen.h"
#include "media/ScrubBar.h"
#include "media/VolumeBar.h"

namespace quillo {

namespace {

// Uninitialized leaves the switch and shares the final return, so each path yields a name.
QString nameOf(VideoDisplay::State state)
{
    using enum Playback::State;
    switch (state) {
    case Uninitialized:
        break;
    case Loading:
        return "loading";
    case Ready:
        return "ready";
    case Playing:
        return "playing";
    case Paused:
        return "paused";
    case Buffering:
        return "buffering";
    case Error:
        return "playbackError";
    }
    return "uninitialized";
}

} // namespace

VideoPlayer::VideoPlayer(QQuickItem* parent)
    : SkinHost(parent)
{
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFullScreen(bool fullScreen)
{
    // FullScreen takes the item's window and parent in its constructor, so the player must be on
    // the stage to enter. Leaving is allowed off the stage.
    if (fullScreen == isFullScreen() || (fullScreen && !isOnStage()))
        return;
    // Creating the object moves the player into its pop-up, and destroying it puts the player back
    // in its place.
    _fullScreen = fullScreen ? std::make_unique<FullScreen>(this) : nullptr;
    if (_fullScreen)
        addEventListener(_fullScreen.get(), FullScreen::DISMISS, this, [this] { setFullScreen(false); });
    updateSkinState();
    // The place that it has returned to may have left the stage meanwhile.
    announceStageChanges(this);
}

QString VideoPlayer::skinState() const
{
    // Being disabled hides the video's own state, and before a skin is attached there is no video
    // to ask. A playing video on the full screen gives "playingAndFullScreen".
    const QString state = !isEnabled()    ? "disabled"
                          : _videoDisplay ? nameOf(_videoDisplay->state())
                                          : nameOf(VideoDisplay::State::Uninitialized);
    return isFullScreen() ? state + "AndFullScreen" : state;
}

void VideoPlayer::skinAttached()
{
    _videoDisplay = part<VideoDisplay>("videoDisplay");
    // The one part that is required. The rest are looked up and skipped if absent.
    if (!_videoDisplay)
        qFatal("The skin %s has no videoDisplay", qUtf8Printable(skinClass()));
    addEventListener(_videoDisplay, VideoDisplay::STATE_CHANGE, this, &VideoPlayer::showState);
    addEventListener(_videoDisplay, VideoDisplay::TIME_CHANGE, this, &VideoPlayer::showTimes);

    onClick("playPauseButton", [this] { togglePlay(); });
    onClick("playButton", [this] { _videoDisplay->play(); });
    onClick("pauseButton", [this] { _videoDisplay->pause(); });
    onClick("stopButton", [this] { _videoDisplay->stop(); });
    onClick("fullScreenButton", [this] { setFullScreen(!isFullScreen()); });
    attachScrubBar();
    attachVolume();

    for (const char* id : {"playPauseButton", "volumeBar", "fullScreenButton"}) {
        if (QQuickItem* control = part(id))
            addEventListener(control, PointerEvent::PRESS, control,
                             [control] { control->forceActiveFocus(); });
    }
    // Fills in the bar and labels at once, without waiting for the first TIME_CHANGE.
    showTimes();
}

void VideoPlayer::onClick(const char* id, std::function<void()> action)
{
    if (QQuickItem* button = part(id))
        addEventListener(button, PointerEvent::CLICK, this, [action = std::move(action)] { action(); });
}

void VideoPlayer::attachScrubBar()
{
    auto* bar = part<ScrubBar>("scrubBar");
    if (!bar)
        return;
    // Held still meanwhile, or a thumb dragged to the end would end the video and rewind it.
    addEventListener(bar, Slider::CHANGE_START, this, [this] {
        // Must be read before pause(), after which isPlaying() is false.
        _resumesAfterScrubbing = _videoDisplay->isPlaying();
        _videoDisplay->pause();
    });
    addEventListener(bar, Slider::CHANGE, this, [this, bar] { _videoDisplay->seek(bar->time()); });
    addEventListener(bar, Slider::CHANGE_END, this, [this] {
        // Once off the stage, the video is not started again out of sight.
        if (_resumesAfterScrubbing && isOnStage())
            _videoDisplay->play();
        // setTimes() leaves the thumb alone during a drag, so the bar is updated again at its end.
        showTimes();
    });
}

void VideoPlayer::attachVolume()
{
    auto* bar = part<VolumeBar>("volumeBar");
    if (bar)
        addEventListener(bar, Slider::CHANGE, this, [this, bar] { _videoDisplay->setVolume(bar->value()); });

    auto* mute = part<ToggleButton>("muteButton");
    // A mute button inside the volume bar is left to the bar, which handles the click itself and
    // reports the result through CHANGE.
    if (mute && !(bar && bar->isAncestorOf(mute))) {
        onClick("muteButton", [this, bar, mute] {
            // Unmuting returns to the bar's value, or to full volume if the skin has no bar.
            _videoDisplay->setVolume(mute->isSelected() ? 0 : bar ? bar->value() : 1);
        });
    }
}

void VideoPlayer::togglePlay()
{
    // isPlaying() includes Buffering, so a click while the source is being reopened pauses it.
    if (_videoDisplay->isPlaying())
        _videoDisplay->pause();
    else
        _videoDisplay->play();
    // The button has flipped itself, even if the video has not followed.
    showState();
}

void VideoPlayer::showState()
{
    updateSkinState();
    if (auto* toggle = part<ToggleButton>("playPauseButton"))
        toggle->setSelected(_videoDisplay->isPlaying());
}

void VideoPlayer::showTimes()
{
    const Duration current = _videoDisplay->currentTime();
    const Duration duration = _videoDisplay->duration();
    if (auto* bar = part<ScrubBar>("scrubBar"))
        bar->setTimes(current, duration);
    // The text is set by property name, so the label can be of whatever item type has a `text`.
    if (QQuickItem* label = part("currentTimeDisplay"))
        label->setProperty("text", formatTime(current));
    if (QQuickItem* label = part("durationDisplay"))
        label->setProperty("text", formatTime(duration));
}

} // namespace quillo
