/*
 * Puts a video player with controls into the frame. setupUI() makes the player, and _videoPlayer
 * is null until then, which stop(), unload() and setSize() allow for. Leaving the stage stops the
 * player and takes it out but keeps the object, and showPlayer() sets its source and adds it again
 * on return.
 */
#include "mediaObjects/MediaVideoPlayerOri.h"

namespace quillo {

MediaVideoPlayerOri::MediaVideoPlayerOri(Key key, std::shared_ptr<VoItem> item)
    : BasicMedia(key, std::move(item), ObjectType::VIDEO)
{
}

void MediaVideoPlayerOri::stop()
{
    if (_videoPlayer)
        _videoPlayer->videoDisplay()->stop();
}

void MediaVideoPlayerOri::unload()
{
    if (!_videoPlayer)
        return;
    stop();
    _videoPlayer->setFullScreen(false);
    removeChild(this, _videoPlayer.get());
}

void MediaVideoPlayerOri::setSize(double w, double h)
{
    BasicMedia::setSize(w, h);
    if (_videoPlayer)
        _videoPlayer->setSize(frameSize());
}

void MediaVideoPlayerOri::setupUI()
{
    if (item().fileName().isEmpty())
        return loadFail();

    _videoPlayer = std::make_unique<OrvVideoPlayer>();
    _videoPlayer->setSkinClass("skins2/vedioPlayer/OrvVideoPlayerSkin");
    _videoPlayer->setSize(frameSize());
    addEventListener(this, REMOVED_FROM_STAGE, this, &MediaVideoPlayerOri::unload);
    addEventListener(this, ADDED_TO_STAGE, this, &MediaVideoPlayerOri::showPlayer);

    removeBg();
    showPlayer();
    setBorder();
    loadComplete();
}

void MediaVideoPlayerOri::showPlayer()
{
    _videoPlayer->videoDisplay()->setSource(fileAddress(item().fileName()));
    // At the bottom, so that on a return to the stage it does not cover children added since, such
    // as a border.
    addChildAt(this, _videoPlayer.get(), 0);
}

} // namespace quillo
