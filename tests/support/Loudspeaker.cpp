/*
 * Turns the sound server's recording into notes and levels that a test can check. Every question
 * first fetches the new samples through samples(), and the waiting methods ask again until the
 * answer fits.
 */
#include "support/Loudspeaker.h"

#include "support/TestSupport.h"

namespace quillo::test {

namespace {

constexpr size_t sampleRate = SoundServer::sampleRate;
constexpr size_t tenthOfASecond = sampleRate / 10;
constexpr double silence = 0.002;

double peakOf(std::span<const qint16> samples)
{
    int peak = 0;
    for (const qint16 sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak / 32768.0;
}

// A wave crosses zero twice in each period. 16 crossings in a fiftieth of a second are 8 periods,
// so 400 Hz.
int pitchOf(std::span<const qint16> samples)
{
    int crossings = 0;
    for (size_t index = 1; index < samples.size(); ++index)
        crossings += (samples[index - 1] < 0) != (samples[index] < 0);
    return 100 * qRound(crossings / 2.0 * sampleRate / double(samples.size()) / 100);
}

} // namespace

std::span<const qint16> Loudspeaker::samples()
{
    // Reads whole samples of two bytes: of 7 waiting bytes it takes 6. The returned span points
    // into `_recording` and is valid only until that changes.
    _recording += _recorder.read(_recorder.bytesAvailable() & ~1);
    return {reinterpret_cast<const qint16*>(_recording.constData()), size_t(_recording.size() / 2)};
}

std::vector<int> Loudspeaker::notes()
{
    constexpr size_t blocksInANote = 5;
    constexpr size_t block = tenthOfASecond / blocksInANote;

    std::vector<int> notes;
    int pitch = 0;
    size_t held = 0;
    for (auto rest = samples(); rest.size() >= block; rest = rest.subspan(block)) {
        const int now = peakOf(rest.first(block)) > silence ? pitchOf(rest.first(block)) : 0;
        held = std::exchange(pitch, now) == now ? held + 1 : 1;
        // Testing for equality lists a held pitch once, at its fifth equal block, however long it
        // goes on.
        if (held == blocksInANote && pitch > 0 && (notes.empty() || notes.back() != pitch))
            notes.push_back(pitch);
    }
    return notes;
}

void Loudspeaker::clear()
{
    // Fetches what is still waiting, so that it is forgotten too.
    samples();
    _recording.clear();
}

double Loudspeaker::level()
{
    const auto all = samples();
    return peakOf(all.last(std::min(all.size(), tenthOfASecond)));
}

bool Loudspeaker::hears(size_t noteCount)
{
    return waitUntil([&] { return notes().size() >= noteCount; });
}

bool Loudspeaker::fallsSilent()
{
    const size_t start = samples().size();
    return waitUntil([&] {
        const auto recent = samples().subspan(start);
        return recent.size() >= sampleRate / 2 && peakOf(recent.last(sampleRate / 2)) < silence;
    });
}

} // namespace quillo::test
