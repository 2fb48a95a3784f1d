#pragma once

#include "media/VideoDisplay.h"
#include "mediaObjects/PreviewedMedia.h"

namespace quillo {

/// A video that plays in place on a spread, without controls: a button starts it and a tap pauses it. With a
/// preview, the file is not opened before the first request to play.
class MediaVideo : public PreviewedMedia {
public:
    MediaVideo(Key key, std::shared_ptr<VoItem> item);

    /// Returns to the start of the video.
    void stop() override { _videoDisplay.stop(); }
    void unload() override;

protected:
    void setupContent() override;
    void showContent() override;

private:
    void start();
    void playVideo(bool autoPlay = true);
    void resetButton();

    VideoDisplay _videoDisplay;
};

} // namespace quillo
