#pragma once

#include <QColor>
#include <QList>
#include <QSize>

#include <functional>

class QPainter;

/// Sound and video files, encoded by the ffmpeg program. Every function throws std::runtime_error when that
/// fails.
namespace quillo::publishing {

constexpr int sampleRate = 44100;
/// One channel at sampleRate, from -1 to 1.
using Samples = QList<float>;

Samples tone(double seconds = 1, double hertz = 440);
QByteArray mp3(const Samples& samples = tone());

enum class ClipFormat { Mp4, Flv };

struct Clip {
    ClipFormat format = ClipFormat::Mp4;
    QSize size{160, 120}; ///< Both even.
    double seconds = 1;
    int framesPerSecond = 10;
    std::function<void(QPainter&, double time)> paintFrame;
    Samples sound; ///< Empty for a clip without a sound track.
};

/// H.264, with a key frame every second, and AAC.
QByteArray video(const Clip& clip);
/// A clip that shows each colour in turn, to a tone.
QByteArray colorVideo(ClipFormat format = ClipFormat::Mp4,
                      const QList<QColor>& colors = {Qt::red, Qt::green, Qt::blue}, double secondsEach = 1);

} // namespace quillo::publishing
