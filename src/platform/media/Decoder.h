#pragma once

#include "media/FrameConverter.h"

#include <QMutex>
#include <QObject>
#include <QVideoFrame>

#include <atomic>
#include <optional>

class QAudioOutput;
class QMediaPlayer;

namespace quillo {

/// Qt's player for one file. It lives on the media thread, because starting GStreamer, and every change of a
/// pipeline's state, blocks the caller. Only Playback talks to it. Times are in milliseconds.
class Decoder : public QObject {
    Q_OBJECT

public:
    // These three are for the UI thread.

    /// Starts the media thread on first use. The decoder belongs to that thread.
    static Decoder* create();
    /// Has the decoder deleted, and spares it the work that it has not begun.
    void abandon();
    /// Of the seeks that wait, only the last is made. Later reports carry its `serial`.
    void requestSeek(qint64 position, int serial);

    // The rest run on the media thread.

    ~Decoder() override;

    void open(const QString& path, bool withVideo);
    void setPlaying(bool playing);
    void setVolume(qreal volume);
    void setFrameBounds(const QSize& pixels);
    /// Lets the next frame be sent: frames that the UI thread has no time for are skipped.
    void acknowledgeFrame();

signals:
    void loaded();
    void failed();
    void ended(int seekSerial);
    void progressed(qint64 position, qint64 duration, int seekSerial);
    void frameDecoded(const QImage& frame, QSize videoSize);

private:
    struct Seek {
        qint64 position;
        int serial;
    };

    Decoder() = default;

    void makePlayer();
    void dropPlayer();
    void attachVideoSink();
    void onStatusChanged();
    void reportProgress();
    void seek();
    void sendFrame();

    std::atomic_bool _abandoned = false;
    QMutex _seekMutex;
    std::optional<Seek> _waitingSeek;

    QString _path;
    bool _withVideo = false;
    std::unique_ptr<QMediaPlayer> _player;
    QAudioOutput* _audio = nullptr;
    qreal _volume = 1;
    bool _isLoaded = false;
    bool _isPlaying = false;
    bool _hasSounded = false;
    qint64 _startPosition = 0;
    int _seekSerial = 0;

    FrameConverter _converter;
    QVideoFrame _frame;
    QSize _frameBounds;
    bool _isFrameDue = false;
    bool _isFrameOnItsWay = false;
};

} // namespace quillo
