#pragma once

#include "core/Clock.h"

#include <QImage>

namespace quillo {

class Decoder;

/// The playing of one file, as the UI thread sees it. Every call takes effect here at once and never waits:
/// the work is a Decoder's, on the media thread.
class Playback : public QObject {
    Q_OBJECT

public:
    enum class Kind { Sound, Video };
    enum class State {
        Uninitialized, ///< No source.
        Loading,       ///< The source is being opened for the first time.
        Ready,         ///< Stopped, at the start.
        Playing,
        Paused,
        Buffering, ///< Told to play, and opening the source again after close().
        Error,
    };

    explicit Playback(Kind kind);
    ~Playback() override;

    /// A local-file address (see localPath()). It is not read before open() or play().
    const QString& source() const { return _source; }
    void setSource(const QString& address);
    /// How often a sound is still to be played through.
    void setLoops(int loops) { _loops = loops; }

    /// Opens the source, unless it is open, and fetches the first frame.
    void open();
    /// Stops, and lets the decoder and the frame go.
    void close();

    void play();
    void pause();
    /// Pauses at the start. So does the end of a video; the end of a sound closes it.
    void stop();
    void seek(Duration position);
    /// From 0 to 1, as loud as it seems.
    void setVolume(qreal volume);
    /// Frames that are larger than `pixels` are scaled down to fit.
    void setFrameBounds(const QSize& pixels);

    State state() const { return _state; }
    bool isPlayRequested() const { return _request == Request::Play; }
    Duration position() const { return _position; }
    Duration duration() const { return _duration; }
    const QImage& frame() const { return _frame; }
    /// The size of the frame before it was scaled and rounded.
    QSize videoSize() const { return _videoSize; }

signals:
    void stateChanged();
    void timeChanged();
    void frameChanged();

private:
    enum class Request { Stop, Play, Pause };

    void listenTo(const Decoder* decoder);
    template <typename Method, typename... Arguments>
    void command(Method method, Arguments... arguments);
    void setPosition(Duration position);
    void setFrame(const QImage& frame);
    State currentState() const;
    void updateState();

    Kind _kind;
    QString _source;
    int _loops = 1;
    qreal _volume = 1;
    QSize _frameBounds;

    /// Deleted on the media thread: after close(), or when that thread ends with the application.
    QPointer<Decoder> _decoder;
    /// Receives the reports of this decoder, so that those still on their way die with it.
    QPointer<QObject> _inbox;
    /// Counts the seeks, which make the decoder's earlier reports of its position stale.
    int _seeks = 0;

    Request _request = Request::Stop;
    bool _isLoaded = false;
    bool _hasEverLoaded = false;
    bool _hasFailed = false;
    State _state = State::Uninitialized;
    Duration _position{};
    Duration _duration{};
    QImage _frame;
    QSize _videoSize;
};

} // namespace quillo
