/*
 * Plays a video in place, with one button that serves to start and to pause. Once PreviewedMedia
 * calls showContent(), start() runs now or whenever the object comes on the stage, and clicks go
 * to playVideo() or pause(). The display's STATE_CHANGE brings resetButton() to match the button
 * to what is playing.
 */
#include "mediaObjects/MediaVideo.h"

namespace quillo {

MediaVideo::MediaVideo(Key key, std::shared_ptr<VoItem> item)
    : PreviewedMedia(key, std::move(item), ObjectType::VIDEO)
{
}

void MediaVideo::unload()
{
    stop();
    removeChild(this, &_videoDisplay);
}

void MediaVideo::setupContent()
{
    _videoDisplay.setSize(frameSize());
    addEventListener(&_videoDisplay, VideoDisplay::STATE_CHANGE, this, &MediaVideo::resetButton);
    addEventListener(this, REMOVED_FROM_STAGE, this, &MediaVideo::unload);

    addEventListener(playButton(), PointerEvent::CLICK, this, [this](PointerEvent& event) {
        // Without this the click would go on to the object's own handler below, which pauses the
        // video.
        event.stopPropagation();
        playVideo();
    });
    addEventListener(&_videoDisplay, PointerEvent::CLICK, &_videoDisplay, &VideoDisplay::pause);
    // A finger's press brings the pause button up beneath it. Pressed on one child and released on another,
    // such a tap is a click on the object itself.
    addEventListener(this, PointerEvent::CLICK, &_videoDisplay, &VideoDisplay::pause);

    addEventListener(this, PointerEvent::ROLL_OVER, this, [this] {
        if (_videoDisplay.isPlaying())
            setButton("BtnPause");
    });
    addEventListener(this, PointerEvent::ROLL_OUT, this, [this] {
        if (_videoDisplay.isPlaying())
            removeChild(this, playButton());
    });
}

void MediaVideo::showContent()
{
    resetButton();
    if (isOnStage())
        start();
    addEventListener(this, ADDED_TO_STAGE, this, &MediaVideo::start);
}

void MediaVideo::start()
{
    const bool autoPlay = item().autoPlay() == u"Y";
    // Without a preview the file is opened even if it is not to play, so that the frame has
    // something to show.
    if (autoPlay || !hasPreview())
        playVideo(autoPlay);
}

void MediaVideo::playVideo(bool autoPlay)
{
    // The button shown on roll-over during play also leads here, so its click pauses.
    if (_videoDisplay.isPlaying())
        return _videoDisplay.pause();

    addChild(this, &_videoDisplay);
    if (_videoDisplay.source().isEmpty())
        _videoDisplay.setSource(fileAddress(item().fileName()));
    if (autoPlay)
        _videoDisplay.play();
    // The display was just added on top, so a button still needed has to be raised above it.
    resetButton();
}

void MediaVideo::resetButton()
{
    const bool isPlaying = _videoDisplay.isPlaying();
    playButton()->setAccessibleName(isPlaying ? "暫停" : "播放");
    if (isPlaying)
        removeChild(this, playButton());
    else
        setButton("BtnPlay");
}

} // namespace quillo
