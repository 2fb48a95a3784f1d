/*
 * Plays a sound by closing the play in progress, then starting afresh with its loops set.
 */
#include "media/Sound.h"

namespace quillo {

Sound::Sound(const QString& address)
{
    _playback.setSource(address);
}

void Sound::play(int loops)
{
    stop();
    _playback.setLoops(std::max(loops, 1));
    _playback.play();
}

} // namespace quillo
