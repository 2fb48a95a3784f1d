#pragma once

#include "input/InputEvents.h"
#include "media/VideoPlayer.h"

namespace quillo {

/// The video player of the detail viewer. Its controls hide themselves a while after the first tap, and from
/// then on a tap on the picture shows or hides them.
class OrvVideoPlayer : public VideoPlayer {
public:
    explicit OrvVideoPlayer(QQuickItem* parent = nullptr);

private:
    void onTap(PointerEvent& event);
    void showControls(bool show, Duration delay = 5s);
    void hideControls() { showControls(false); }

    bool _isStart = true;
    bool _playerControlsShow = true;
    TimerId _intervalId = 0;
};

} // namespace quillo
