#pragma once

#include "controls/SkinHost.h"
#include "media/VideoDisplay.h"

namespace quillo {

class FullScreen;

/// A video with controls. Its skin must have the part `videoDisplay`, and may have `playerControls`,
/// `playPauseButton`, `playButton`, `pauseButton`, `stopButton`, `scrubBar`, `currentTimeDisplay`,
/// `durationDisplay`, `volumeBar`, `muteButton` and `fullScreenButton`. The skin's state names that of the
/// video, followed by "AndFullScreen" while the player fills the screen.
class VideoPlayer : public quillo::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dropShadowVisible READ dropShadowVisible NOTIFY stylesChanged)
    Q_PROPERTY(bool playerControlsVisible READ playerControlsVisible NOTIFY stylesChanged)
    Q_PROPERTY(qreal playerControlsAlpha READ playerControlsAlpha NOTIFY stylesChanged)
    Q_PROPERTY(qreal playerControlsY READ playerControlsY NOTIFY stylesChanged)

public:
    explicit VideoPlayer(QQuickItem* parent = nullptr);
    ~VideoPlayer() override;

    /// What plays the video. Null until the player has a skin.
    VideoDisplay* videoDisplay() const { return _videoDisplay; }

    bool isFullScreen() const { return _fullScreen != nullptr; }
    void setFullScreen(bool fullScreen);

    bool dropShadowVisible() const { return style("dropShadowVisible", true).toBool(); }
    bool playerControlsVisible() const { return style("playerControlsVisible", true).toBool(); }
    qreal playerControlsAlpha() const { return style("playerControlsAlpha", 1).toReal(); }
    /// From the bottom edge of the player to that of its controls.
    qreal playerControlsY() const { return style("playerControlsY", 0).toReal(); }

protected:
    QString skinState() const override;
    void skinAttached() override;

private:
    void onClick(const char* id, std::function<void()> action);
    void attachScrubBar();
    void attachVolume();
    void togglePlay();
    void showState();
    void showTimes();

    QPointer<VideoDisplay> _videoDisplay;
    std::unique_ptr<FullScreen> _fullScreen;
    bool _resumesAfterScrubbing = false;
};

} // namespace quillo
