/*
 * Runs a PulseAudio server with a null sink as a child process, and parec to record what is played
 * into it. The constructor returns only when the server accepts connections, so record() and
 * players can connect at once. Both programs go through start() and keep their files in one
 * temporary folder.
 */
#include "audio/SoundServer.h"

#include <QLocalSocket>

#include <csignal>
#include <sys/prctl.h>

namespace quillo {

SoundServer::SoundServer()
{
    const QString socket = _folder.filePath("socket");
    // Set in this process's own environment, so that PulseAudio clients made later in it find the
    // server, and parec inherits it.
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    qputenv("PULSE_COOKIE", _folder.filePath("cookie").toUtf8());

    // Without `norewinds`, an idle null sink works in blocks of two seconds.
    start(_server, "pulseaudio",
          {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm",
           "--realtime=no",
           "--load=module-null-sink sink_name=speaker norewinds=1 rate=" + QString::number(sampleRate),
           "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});

    QLocalSocket probe;
    for (probe.connectToServer(socket); !probe.waitForConnected(); probe.connectToServer(socket)) {
        // The socket appears some time after the start. Each failed attempt waits up to 10 ms and
        // then tries again, unless the server has ended.
        if (_server.waitForFinished(10))
            throw std::runtime_error("pulseaudio failed: " + _server.readAllStandardError().toStdString());
    }
}

SoundServer::~SoundServer()
{
    // The recorder goes first, as it is a client of the server. If record() was never called, both
    // calls return at once.
    for (QProcess* process : {&_recorder, &_server}) {
        process->kill();
        process->waitForFinished();
    }
}

QIODevice& SoundServer::record()
{
    start(_recorder, "parec",
          {"--device=speaker.monitor", "--format=s16ne", "--rate=" + QString::number(sampleRate),
           "--channels=1", "--latency-msec=50"});
    // Waits without a time limit, but gives up if parec ends before it delivers anything.
    if (!_recorder.waitForReadyRead(-1))
        throw std::runtime_error("parec failed: " + _recorder.readAllStandardError().toStdString());
    return _recorder;
}

void SoundServer::start(QProcess& process, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the user's own PulseAudio settings from being read or changed.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, _folder.path());
    process.setProcessEnvironment(environment);
    // A crash leaves no server behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("Cannot start " + program.toStdString() + ", which scripts/setup installs");
}

} // namespace quillo
