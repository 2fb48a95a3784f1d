#pragma once

#include "audio/SoundServer.h"

#include <span>
#include <vector>

namespace quillo::test {

/// Gives the test an audio device, and listens to it. Make it before anything plays. Waiting is measured in
/// recorded sound. On a busy machine the player drops sound to keep up, so give each note a few seconds.
class Loudspeaker {
public:
    /// The pitches that have been held for a tenth of a second, in order and rounded to 100 Hz. One that goes
    /// on after a gap is listed once.
    std::vector<int> notes();
    /// Forgets what has been heard.
    void clear();
    /// The peak of the last tenth of a second, from 0 to 1.
    double level();

    /// Waits for at least that many notes.
    [[nodiscard]] bool hears(size_t noteCount = 1);
    /// Waits for half a second of silence, all of it recorded after this call.
    [[nodiscard]] bool fallsSilent();

private:
    std::span<const qint16> samples();

    SoundServer _server;
    QIODevice& _recorder = _server.record();
    QByteArray _recording;
};

} // namespace quillo::test
