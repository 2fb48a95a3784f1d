/*
 * Keeps the UI thread's view of one file being played and turns requests into calls queued to a
 * decoder. open() creates the decoder, sends it the stored volume and bounds, and connects its
 * signals to an inbox object. The reports that arrive there set the duration, position and frame.
 * close() drops both objects and resets the request, and updateState() then derives the public
 * state from the request and the load flags.
 */
#include "media/Playback.h"

#include "core/Files.h"
#include "media/Decoder.h"

namespace quillo {

Playback::Playback(Kind kind)
    : _kind(kind)
{
}

Playback::~Playback()
{
    if (_decoder)
        _decoder->abandon();
}

// Without a decoder the call is dropped, which is why volume and frame bounds are also kept in
// members for open() to send. The arguments are captured by value, as the call runs after this one
// has returned.
template <typename Method, typename... Arguments>
void Playback::command(Method method, Arguments... arguments)
{
    if (Decoder* decoder = _decoder)
        QMetaObject::invokeMethod(
            decoder, [=] { (decoder->*method)(arguments...); }, Qt::QueuedConnection);
}

void Playback::setSource(const QString& address)
{
    _source = address;
    // Cleared before close(), whose updateState() would otherwise still report the old source's
    // error.
    _hasEverLoaded = _hasFailed = false;
    _duration = {};
    close();
}

void Playback::open()
{
    if (_decoder || _source.isEmpty())
        return;
    _hasFailed = false;
    _seeks = 0;
    _decoder = Decoder::create();
    listenTo(_decoder);
    command(&Decoder::setVolume, _volume);
    command(&Decoder::setFrameBounds, _frameBounds);
    command(&Decoder::open, localPath(_source), _kind == Kind::Video);
    updateState();
}

void Playback::listenTo(const Decoder* decoder)
{
    _inbox = new QObject(this);
    connect(decoder, &Decoder::loaded, _inbox, [this] {
        _isLoaded = _hasEverLoaded = true;
        updateState();
    });
    connect(decoder, &Decoder::failed, _inbox, [this] {
        _hasFailed = true;
        close();
    });
    connect(decoder, &Decoder::ended, _inbox, [this](int seeks) {
        if (_kind == Kind::Sound) {
            // Each loop gets a fresh decoder: with Qt's own looping, a sound can hang at its end.
            close();
            // With 3 loops, the ends leave 2, 1 and 0, so the sound is started twice more.
            if (--_loops > 0)
                play();
        } else if (seeks == _seeks) {
            // An end reported from before the latest seek is stale and must not rewind the video.
            stop();
        }
    });
    connect(decoder, &Decoder::progressed, _inbox, [this](qint64 position, qint64 duration, int seeks) {
        _duration = Duration(duration);
        // A stale position, or one that arrives after a pause, is ignored. The old one is set
        // again all the same, since timeChanged() also announces the duration.
        setPosition(seeks == _seeks && isPlayRequested() ? Duration(position) : _position);
    });
    connect(decoder, &Decoder::frameDecoded, _inbox, [this](const QImage& frame, QSize videoSize) {
        _videoSize = videoSize;
        command(&Decoder::acknowledgeFrame);
        setFrame(frame);
    });
}

void Playback::close()
{
    // Deleting the receiver also discards reports already queued for it, so none can undo the
    // reset below.
    delete _inbox;
    if (Decoder* decoder = std::exchange(_decoder, nullptr))
        decoder->abandon();
    _isLoaded = false;
    _request = Request::Stop;
    setFrame({});
    setPosition({});
    updateState();
}

void Playback::play()
{
    if (_source.isEmpty())
        return;
    _request = Request::Play;
    open();
    // Queued behind the decoder's open command, so it cannot overtake it.
    command(&Decoder::setPlaying, true);
    updateState();
}

void Playback::pause()
{
    if (!isPlayRequested())
        return;
    _request = Request::Pause;
    command(&Decoder::setPlaying, false);
    updateState();
}

void Playback::stop()
{
    // A seek while stopped leaves the position above zero, so a further stop() still has to
    // rewind.
    if (std::exchange(_request, Request::Stop) == Request::Stop && _position == Duration::zero())
        return;
    command(&Decoder::setPlaying, false);
    seek({});
    updateState();
}

void Playback::seek(Duration position)
{
    if (!_isLoaded)
        return;
    // With a duration of 10 s, a request for 12 s goes to 10 s and one for -1 s to zero.
    position = std::clamp(position, Duration::zero(), _duration);
    _decoder->requestSeek(position.count(), ++_seeks);
    setPosition(position);
}

void Playback::setVolume(qreal volume)
{
    _volume = volume;
    command(&Decoder::setVolume, volume);
}

void Playback::setFrameBounds(const QSize& pixels)
{
    if (std::exchange(_frameBounds, pixels) != pixels)
        command(&Decoder::setFrameBounds, pixels);
}

void Playback::setPosition(Duration position)
{
    _position = position;
    emit timeChanged();
}

void Playback::setFrame(const QImage& frame)
{
    _frame = frame;
    emit frameChanged();
}

// The order of the tests matters. A source that has loaded before and is reopened by play() is
// Buffering, not Loading, because _hasEverLoaded survives close().
Playback::State Playback::currentState() const
{
    if (_source.isEmpty())
        return State::Uninitialized;
    if (_hasFailed)
        return State::Error;
    if (_decoder && !_hasEverLoaded)
        return State::Loading;
    if (isPlayRequested())
        return _isLoaded ? State::Playing : State::Buffering;
    return _request == Request::Pause ? State::Paused : State::Ready;
}

void Playback::updateState()
{
    const State state = currentState();
    // Stored before the signal, so that listeners read the new state.
    if (std::exchange(_state, state) != state)
        emit stateChanged();
}

} // namespace quillo
