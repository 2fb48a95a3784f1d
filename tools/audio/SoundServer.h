#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace quillo {

/// Gives this process an audio device that nobody hears: a PulseAudio server of its own, with a null sink.
/// Make it before anything plays. Throws std::runtime_error if a program does not start.
class SoundServer {
public:
    static constexpr int sampleRate = 44100;

    SoundServer();
    ~SoundServer();

    /// Starts recording the sink, as one channel of 16-bit samples, and returns where they arrive.
    QIODevice& record();

private:
    void start(QProcess& process, const QString& program, const QStringList& arguments);

    QTemporaryDir _folder;
    QProcess _server;
    QProcess _recorder;
};

} // namespace quillo
