#pragma once

#include "mediaObjects/BasicMedia.h"
#include "mediaObjects/OrvVideoPlayer.h"

namespace quillo {

/// A video in the detail viewer, in a player with controls. It waits on its first frame, whatever the item
/// says of a preview or of starting by itself.
class MediaVideoPlayerOri : public BasicMedia {
public:
    MediaVideoPlayerOri(Key key, std::shared_ptr<VoItem> item);

    /// Returns to the start of the video.
    void stop() override;
    void unload() override;
    void setSize(double w, double h) override;

protected:
    void setupUI() override;

private:
    void showPlayer();

    std::unique_ptr<OrvVideoPlayer> _videoPlayer;
};

} // namespace quillo
