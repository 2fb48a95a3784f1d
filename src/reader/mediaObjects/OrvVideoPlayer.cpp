/*
 * Shows and hides the player's controls on taps, with a timeout that hides them again. No timeout
 * runs before the first tap, so until then they stay visible.
 */
#include "mediaObjects/OrvVideoPlayer.h"

namespace quillo {

OrvVideoPlayer::OrvVideoPlayer(QQuickItem* parent)
    : VideoPlayer(parent)
{
    setStyle("playerControlsVisible", true);
    setStyle("playerControlsAlpha", 1);
    setStyle("playerControlsY", 0);
    addEventListener(this, PointerEvent::CLICK, this, &OrvVideoPlayer::onTap);
}

void OrvVideoPlayer::onTap(PointerEvent& event)
{
    if (std::exchange(_isStart, false))
        showControls(true);
    else if (event.target() == videoDisplay())
        showControls(!_playerControlsShow);
}

void OrvVideoPlayer::showControls(bool show, Duration delay)
{
    _playerControlsShow = show;
    // An older timeout would otherwise hide newly shown controls too early.
    clearTimer(_intervalId);
    setStyle("playerControlsVisible", show);
    if (show)
        _intervalId = setTimeout(this, delay, [this] { hideControls(); });
}

} // namespace quillo
