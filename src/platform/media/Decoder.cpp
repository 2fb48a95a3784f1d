/*
 * Plays one media file on a thread of its own and reports loading, progress, the end and video
 * frames by signals. open() builds the player; a volume, play state or position set before the
 * file has loaded is kept and applied in makePlayer() or onStatusChanged(). Once sound has played,
 * a seek replaces the player with a new one that starts at the wanted position. Frames go out one
 * at a time, each held back until acknowledgeFrame() answers the one before.
 */
#include "media/Decoder.h"

#include "core/ProcessWide.h"
#include "media/MediaFile.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QVideoSink>
#include <QtMultimedia/qaudio.h>

namespace quillo {

namespace {

constexpr std::chrono::seconds longestLoad(15);

class MediaThread : public QThread {
public:
    MediaThread()
    {
        setObjectName("media");
        start();
    }
    ~MediaThread() override
    {
        // A QThread must not be destroyed while it runs, so its event loop is ended and waited
        // for.
        quit();
        wait();
    }
};

} // namespace

Decoder* Decoder::create()
{
    MediaThread& thread = processWide<MediaThread>([] { return new MediaThread; });
    auto* decoder = new Decoder;
    decoder->moveToThread(&thread);
    // Qt still carries out deferred deletions as a thread finishes, so decoders left by then go
    // with it.
    connect(&thread, &QThread::finished, decoder, &QObject::deleteLater);
    return decoder;
}

void Decoder::abandon()
{
    // Set before the deletion is queued: calls already waiting run ahead of it and return early on
    // seeing the flag.
    _abandoned = true;
    deleteLater();
}

void Decoder::requestSeek(qint64 position, int serial)
{
    const QMutexLocker lock(&_seekMutex);
    // Replaces a seek still waiting. Of requests for 1000, 2000 and 3000 made in a row, the first
    // seek() to run takes 3000 and the other two find nothing.
    _waitingSeek = Seek{position, serial};
    QMetaObject::invokeMethod(this, &Decoder::seek, Qt::QueuedConnection);
}

Decoder::~Decoder()
{
    dropPlayer();
}

void Decoder::dropPlayer()
{
    // The player reports its stop as it goes, which is nobody's business any more.
    if (_player)
        _player->disconnect(this);
    // _isFrameOnItsWay is left alone, since a frame already sent still awaits its acknowledgement.
    _isLoaded = _hasSounded = _isFrameDue = false;
    _frame = {};
    // The player goes before the audio output and the sink it uses, which are children of this
    // decoder.
    _player.reset();
    _audio = nullptr;
    qDeleteAll(QObjectList(children()));
}

void Decoder::open(const QString& path, bool withVideo)
{
    if (_abandoned)
        return;
    if (!isSelfContainedMedia(path)) {
        emit failed();
        return;
    }
    _path = path;
    _withVideo = withVideo;
    makePlayer();
}

void Decoder::makePlayer()
{
    const bool isAudible = !QMediaDevices::audioOutputs().isEmpty();
    // Without an audio device a video plays silently, but sound alone has nothing to play on.
    if (!isAudible && !_withVideo) {
        emit failed();
        return;
    }

    _player = std::make_unique<QMediaPlayer>();
    if (isAudible) {
        _audio = new QAudioOutput(this);
        _player->setAudioOutput(_audio);
        setVolume(_volume);
    }
    if (_withVideo)
        attachVideoSink();

    // Queued, because the player is in the middle of its own work when it reports a status.
    connect(_player.get(), &QMediaPlayer::mediaStatusChanged, this, &Decoder::onStatusChanged,
            Qt::QueuedConnection);
    connect(_player.get(), &QMediaPlayer::errorOccurred, this, &Decoder::failed);
    connect(_player.get(), &QMediaPlayer::positionChanged, this, &Decoder::reportProgress);
    connect(_player.get(), &QMediaPlayer::durationChanged, this, &Decoder::reportProgress);
    _player->setSource(QUrl::fromLocalFile(_path));

    // A demuxer that finds no stream in a damaged file sometimes stops without a word.
    QTimer::singleShot(longestLoad, _player.get(), [this] {
        // The timer is bound to its player, so it goes when a seek replaces that player.
        if (!_isLoaded)
            emit failed();
    });
}

void Decoder::attachVideoSink()
{
    auto* sink = new QVideoSink(this);
    connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (!frame.isValid() || _abandoned)
            return;
        _frame = frame;
        _isFrameDue = true;
        sendFrame();
    });
    _player->setVideoSink(sink);
}

void Decoder::onStatusChanged()
{
    // A queued report can arrive after its player has gone.
    if (!_player)
        return;
    switch (_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        // Both statuses can come for one file; the first does the setting up.
        if (std::exchange(_isLoaded, true))
            break;
        if (_startPosition > 0) {
            _player->pause();
            _player->setPosition(_startPosition);
            // A frame that came in before this point does not show the start position, so it is
            // not sent.
            _isFrameDue = false;
        }
        reportProgress();
        emit loaded();
        sendFrame();
        // Also when it is not to play: the pause delivers the first frame.
        setPlaying(_isPlaying);
        break;
    case QMediaPlayer::EndOfMedia:
        emit ended(_seekSerial);
        break;
    case QMediaPlayer::InvalidMedia:
        emit failed();
        break;
    default:
        break;
    }
}

void Decoder::setPlaying(bool playing)
{
    _isPlaying = playing;
    if (!_isLoaded || _abandoned)
        return;
    _hasSounded |= playing && _audio;
    if (playing)
        _player->play();
    else
        _player->pause();
}

void Decoder::seek()
{
    // Held just for the exchange, so that the UI thread need not wait while the player works.
    QMutexLocker lock(&_seekMutex);
    const std::optional<Seek> wanted = std::exchange(_waitingSeek, {});
    lock.unlock();
    if (!wanted || _abandoned)
        return;
    // A player that has not loaded yet, or is made anew below, picks this up in onStatusChanged().
    _startPosition = wanted->position;
    if (_hasSounded) {
        // Once it has run, the audio sink may come out of a seek with a wrong clock, and then stays silent.
        dropPlayer();
        makePlayer();
    } else if (_isLoaded) {
        _player->setPosition(wanted->position);
    }
    // Changed last, so what the player reports during the jump still carries the old serial.
    _seekSerial = wanted->serial;
}

void Decoder::reportProgress()
{
    if (_isLoaded)
        emit progressed(_player->position(), std::max<qint64>(_player->duration(), 0), _seekSerial);
}

void Decoder::setVolume(qreal volume)
{
    _volume = volume;
    // The ear hears loudness unevenly, so the volume is cubed: 0.5 becomes 0.125.
    if (_audio)
        _audio->setVolume(
            QAudio::convertVolume(float(volume), QAudio::CubicVolumeScale, QAudio::LinearVolumeScale));
}

void Decoder::setFrameBounds(const QSize& pixels)
{
    _frameBounds = pixels;
    // Sends the last frame again at the new size, or a paused picture would keep the old one.
    _isFrameDue = _frame.isValid();
    sendFrame();
}

void Decoder::acknowledgeFrame()
{
    _isFrameOnItsWay = false;
    sendFrame();
}

void Decoder::sendFrame()
{
    if (!_isLoaded || !_isFrameDue || _isFrameOnItsWay)
        return;
    _isFrameDue = false;
    _isFrameOnItsWay = true;
    emit frameDecoded(_converter.convert(_frame, _frameBounds), _frame.size());
}

} // namespace quillo
