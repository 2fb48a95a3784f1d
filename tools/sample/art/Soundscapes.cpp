/*
 * Builds each piece of sound in memory by adding voices to a silent buffer and then passing it
 * once through a shared finish of echo and fades. A voice is a function from seconds to level, and
 * plucks, wind, waves and bird notes differ just in that function. The random generators have
 * fixed seeds, so the same arguments give the same piece.
 */
#include "sample/art/Soundscapes.h"

#include "sample/art/Canvas.h"

namespace quillo::sample {

namespace {

using publishing::sampleRate;

Samples silence(double seconds)
{
    return Samples(qRound(seconds * sampleRate));
}

/// Mixes in a voice, which gives its level for each time since its start.
template <typename Voice>
void addVoice(Samples& samples, double start, double seconds, Voice voice)
{
    const int first = qRound(start * sampleRate);
    // Cuts off a voice that would outlast the buffer; one that starts past the end gets a negative
    // count and adds nothing. The start must not be negative.
    const int count = std::min(qRound(seconds * sampleRate), int(samples.size()) - first);
    float* levels = samples.data();
    for (int index = 0; index < count; ++index)
        levels[first + index] += float(voice(double(index) / sampleRate));
}

void addPluck(Samples& samples, double start, int step, double loudness)
{
    constexpr int scale[]{0, 2, 4, 7, 9};
    // Five steps make an octave, so step 7 is one octave and four semitones above 146.83 Hz, about
    // 370 Hz. Steps must not be negative, as they index the scale.
    const double speed = fullTurn * 146.83 * std::exp2(int(step / 5) + scale[step % 5] / 12.0);
    addVoice(samples, start, 4, [&](double time) {
        const double decay = std::exp(-1.6 * time);
        const double overtones =
            0.45 * std::sin(2 * speed * time) + 0.25 * decay * std::sin(3 * speed * time);
        // The 6 ms rise avoids a click. The overtones are damped again by the decay, so the tone
        // grows duller as it fades.
        return loudness * std::min(1.0, time / 0.006) * decay * (std::sin(speed * time) + decay * overtones);
    });
}

/// Noise that swells and brightens once in each period.
void addSwell(Samples& samples, double period, double loudness)
{
    QRandomGenerator random;
    double level = 0;
    addVoice(samples, 0, double(samples.size()) / sampleRate, [&](double time) {
        const double swell = std::pow(0.5 - 0.5 * std::cos(fullTurn * time / period), 2);
        // The level trails the noise by 1.5 to 8.5 percent a sample, and a quicker pursuit sounds
        // brighter. It carries over between calls, so the times must come in order.
        level += (random.generateDouble() * 2 - 1 - level) * (0.015 + 0.07 * swell);
        return loudness * level * (0.5 + 0.5 * swell);
    });
}

/// Gives the sound a room to ring in, and fades its ends.
Samples finished(Samples samples)
{
    constexpr int echo = sampleRate * 23 / 100;
    float* levels = samples.data();
    const qsizetype count = samples.size();
    // Running forwards feeds echoes back in, so each sound returns at 0.3, then 0.09 and so on. It
    // comes before the fades, which must also quiet the echo.
    for (qsizetype index = echo; index < count; ++index)
        levels[index] += 0.3F * levels[index - echo];
    for (qsizetype index = 0; index < count; ++index)
        levels[index] *= std::min({1.0F, float(index) / 400, float(count - index) / sampleRate});
    return samples;
}

} // namespace

Samples zither(int seed, double seconds)
{
    constexpr double beat = 0.48;
    Samples samples = silence(seconds);
    QRandomGenerator random(seed);
    int step = 7;
    // No pluck starts in the last three seconds, which leaves time to ring out.
    for (int count = 0; count * beat < seconds - 3; ++count) {
        if (count % 8 == 0)
            addPluck(samples, count * beat, count % 16 ? 3 : 0, 0.12);
        if (count % 8 < 6 && random.bounded(4) > 0) {
            // Moves one or two steps up or down, since the upper bound is exclusive, and stays
            // within 4 to 11, above the bass notes 0 and 3.
            step = std::clamp(step + random.bounded(1, 3) * (random.bounded(2) ? 1 : -1), 4, 11);
            addPluck(samples, count * beat, step, 0.06 + random.bounded(0.04));
        }
    }
    return finished(samples);
}

Samples surf(double seconds)
{
    Samples samples = silence(seconds);
    addSwell(samples, 6, 0.7);
    return finished(samples);
}

Samples birdsong(double seconds)
{
    Samples samples = silence(seconds);
    addSwell(samples, 8, 0.1);
    QRandomGenerator random;
    for (double start = 0.3; start < seconds - 2; start += 0.9 + random.bounded(1.2)) {
        const double pitch = 2200 + random.bounded(1500.0);
        const double sweep = random.bounded(14000.0) - 7000;
        const double length = 0.06 + random.bounded(0.09);
        // Three to six notes, each 60 Hz above the one before it in time. The longest call takes
        // about 1.4 seconds and so fits in the two kept free at the end.
        for (int note = random.bounded(3, 7); note > 0; --note) {
            addVoice(samples, start + note * length * 1.4, length, [&](double time) {
                const double envelope = std::pow(std::sin(fullTurn / 2 * time / length), 2);
                return 0.1 * envelope * std::sin(fullTurn * (pitch + 60 * note + sweep * time) * time);
            });
        }
    }
    return finished(samples);
}

Samples chime()
{
    Samples samples = silence(2);
    // Steps 10, 12 and 14 climb within one octave. The two-second buffer cuts their tails, which
    // the closing fade hides.
    for (int note = 0; note < 3; ++note)
        addPluck(samples, note * 0.11, 10 + note * 2, 0.12);
    return finished(samples);
}

} // namespace quillo::sample
