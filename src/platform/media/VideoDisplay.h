#pragma once

#include "display/Node.h"
#include "media/Playback.h"

namespace quillo {

/// A video without controls, as large as fits with its proportions kept. It does not loop, and shows its
/// first frame while stopped. Stopped or paused off the stage, it holds no decoder and returns to the start.
class VideoDisplay : public quillo::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    using State = Playback::State;

    /// state() has changed. Sent before the call that changed it returns.
    static constexpr EventType STATE_CHANGE = "mediaPlayerStateChange";
    /// currentTime() or duration() has changed.
    static constexpr EventType TIME_CHANGE = "currentTimeChange";

    explicit VideoDisplay(QQuickItem* parent = nullptr);

    /// A local-file address (see localPath()).
    const QString& source() const { return _playback.source(); }
    /// Loads the file, once on the stage, without starting it. One that cannot be played ends in
    /// State::Error.
    void setSource(const QString& address);

    /// Resumes, or starts from the beginning after stop() or the end. While loading, takes effect when
    /// loaded.
    void play() { _playback.play(); }
    void pause();
    void stop();
    void seek(Duration position) { _playback.seek(position); }
    /// From 0 to 1.
    void setVolume(qreal volume) { _playback.setVolume(volume); }

    State state() const { return _playback.state(); }
    bool isPlaying() const { return state() == State::Playing || state() == State::Buffering; }
    Duration currentTime() const { return _playback.position(); }
    Duration duration() const { return _playback.duration(); }

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void followStage();
    void measureOnScreen();

    Playback _playback{Playback::Kind::Video};
    QMetaObject::Connection _beforeFrame;
    qint64 _drawnFrame = 0;
};

} // namespace quillo
