#pragma once

#include "media/Playback.h"

namespace quillo {

/// A sound file. It holds a decoder only while it plays, and reports nothing: a file that cannot be played,
/// or a machine without an audio device, stays silent.
class Sound {
public:
    /// Takes a local-file address (see localPath()). Nothing is read before the first play().
    explicit Sound(const QString& address);

    /// Plays from the beginning, `loops` times in all, but at least once. Ends the play in progress.
    void play(int loops = 1);
    void stop() { _playback.close(); }

    /// From play() until stop(), the end of the last loop, or a failure.
    bool isPlaying() const { return _playback.isPlayRequested(); }

private:
    Playback _playback{Playback::Kind::Sound};
};

} // namespace quillo
