/*
 * Makes sound and video by running ffmpeg. An Encoder collects arguments, starts the process,
 * takes raw frames through its standard input and returns the finished file. The calls have to
 * keep that order, because the arguments are fixed at start() and finish() closes the input. Sound
 * travels through a file in the encoder's temporary folder, which leaves standard input to the
 * frames.
 */
#include "publishing/FixtureMedia.h"

#include "publishing/FileContent.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace quillo::publishing {

namespace {

/// One run of ffmpeg, in a folder of its own.
class Encoder {
public:
    // Splits at each space, so no single argument can contain one.
    void addArguments(const QString& words) { _arguments += words.split(u' '); }

    void addSound(const Samples& samples)
    {
        const QByteArray bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
        FileContent(bytes).writeTo(_folder.filePath("sound"));
        // ffmpeg applies options to the input or output that follows them, so the format has to
        // stand before its -i, and all inputs before the output options.
        addArguments(QStringLiteral("-f f32le -ar %1 -ac 1 -i sound").arg(sampleRate));
    }

    void start(const QString& output)
    {
        _output = output;
        _process.setWorkingDirectory(_folder.path());
        _process.start("ffmpeg", _arguments << output);
        if (!_process.waitForStarted())
            throw std::runtime_error("Cannot start ffmpeg, which scripts/setup installs");
    }

    void feed(const QImage& frame)
    {
        _process.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Waits until the frame has left the buffer, so that a long clip does not pile up in
        // memory. If ffmpeg has died the wait fails and ends the loop, and finish() reports the
        // error.
        while (_process.bytesToWrite() > 0 && _process.waitForBytesWritten(-1)) {
        }
    }

    QByteArray finish()
    {
        // The end of its input tells ffmpeg that no more frames come. Without it the wait below
        // would not end for a video.
        _process.closeWriteChannel();
        _process.waitForFinished(-1);
        QFile file(_folder.filePath(_output));
        if (_process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0 ||
            !file.open(QIODevice::ReadOnly))
            throw std::runtime_error("ffmpeg failed: " + _process.readAllStandardError().toStdString());
        return file.readAll();
    }

private:
    // Declared before the process, so it is destroyed after it, and the folder outlives the
    // program working in it.
    QTemporaryDir _folder;
    QProcess _process;
    QStringList _arguments{"-loglevel", "error"};
    QString _output;
};

} // namespace

Samples tone(double seconds, double hertz)
{
    // One second gives 44100 samples.
    Samples samples(qRound(seconds * sampleRate));
    for (qsizetype index = 0; index < samples.size(); ++index)
        samples[index] = float(0.5 * std::sin(2 * std::numbers::pi * hertz * index / sampleRate));
    return samples;
}

QByteArray mp3(const Samples& samples)
{
    Encoder encoder;
    encoder.addSound(samples);
    encoder.addArguments("-b:a 96k");
    encoder.start("out.mp3");
    return encoder.finish();
}

QByteArray video(const Clip& clip)
{
    Encoder encoder;
    // The pixel format, four bytes with the last ignored, has to match the RGBX8888 frames fed
    // below.
    encoder.addArguments(QStringLiteral("-f rawvideo -pixel_format rgb0 -video_size %1x%2 -framerate %3 -i -")
                             .arg(clip.size.width())
                             .arg(clip.size.height())
                             .arg(clip.framesPerSecond));
    if (!clip.sound.isEmpty())
        encoder.addSound(clip.sound);
    encoder.addArguments(
        "-c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p -colorspace smpte170m -c:a aac");
    encoder.addArguments(QStringLiteral("-g %1").arg(clip.framesPerSecond));
    const bool isMp4 = clip.format == ClipFormat::Mp4;
    encoder.addArguments(isMp4 ? "-movflags faststart" : "-flvflags add_keyframe_index");
    encoder.start(isMp4 ? "out.mp4" : "out.flv");

    // One image serves all frames, so paintFrame has to cover whatever it does not want to carry
    // over from the frame before.
    QImage frame(clip.size, QImage::Format_RGB32);
    for (int index = 0; index < qRound(clip.seconds * clip.framesPerSecond); ++index) {
        QPainter painter(&frame);
        clip.paintFrame(painter, double(index) / clip.framesPerSecond);
        // Painting has to end before the image is converted.
        painter.end();
        encoder.feed(frame.convertedTo(QImage::Format_RGBX8888));
    }
    return encoder.finish();
}

QByteArray colorVideo(ClipFormat format, const QList<QColor>& colors, double secondsEach)
{
    const double seconds = colors.size() * secondsEach;
    const auto paintFrame = [&](QPainter& painter, double time) {
        // With three colours of one second at 10 frames a second, frame 10 has time 1.0 and gets
        // the second colour. The last colour covers a time that rounding puts past the end, so the
        // list must not be empty.
        painter.fillRect(painter.window(), colors.value(int(time / secondsEach), colors.last()));
    };
    return video({.format = format, .seconds = seconds, .paintFrame = paintFrame, .sound = tone(seconds)});
}

} // namespace quillo::publishing
