/*
 * Builds small SWF files by placing shapes and buttons on a movie's timeline, frame by frame. What
 * is placed before endFrame() belongs to the frame being closed, so the order of the calls is the
 * order of playback.
 */
#include "publishing/FixtureAnimations.h"

namespace quillo::publishing {

namespace {

constexpr QRect stage(0, 0, 200, 200);

} // namespace

QByteArray clickAnimation(const QColor& before, const QColor& after, const Samples& sound)
{
    SwfMovie movie(stage.size());
    SwfTimeline& timeline = movie.timeline();
    if (!sound.isEmpty())
        timeline.playSound(movie.addSound(sound), 0x7FFF);
    // The first frame is never returned to, so the sound starts only once.
    timeline.place(1, movie.addRectangle(stage, before)).endFrame();
    // goToFrame() counts from 0, so 2 is the third frame, which shows the other colour, and 1
    // there leads back to this one. The stop keeps the movie here until a click.
    timeline.place(2, movie.addButton(movie.addRectangle(stage, before), actions::goToFrame(2)));
    timeline.run(actions::stop()).endFrame();
    timeline.place(2, movie.addButton(movie.addRectangle(stage, after), actions::goToFrame(1))).endFrame();
    return movie.bytes();
}

QByteArray movingAnimation(const QColor& background, const QColor& bar)
{
    constexpr int frames = 24;
    constexpr double barWidth = stage.width() / 4.0;
    SwfMovie movie(stage.size(), background, frames);
    movie.timeline().place(1, movie.addRectangle(stage, background));
    movie.timeline().place(2, movie.addRectangle({0, 0, barWidth, stage.height()}, bar));
    for (int frame = 0; frame < frames; ++frame) {
        // Dividing by frames - 1 lets the last frame reach the edge: the bar is 50 wide, so x runs
        // from 0 in frame 0 to 150 in frame 23.
        const double x = (stage.width() - barWidth) * frame / (frames - 1);
        movie.timeline().move(2, QTransform::fromTranslate(x, 0)).endFrame();
    }
    return movie.bytes();
}

QByteArray scriptedAnimation(const QByteArray& script, const QColor& color)
{
    SwfMovie movie(stage.size());
    movie.timeline().place(1, movie.addRectangle(stage, color)).endFrame();
    // The stop goes ahead of the script, so the movie does not wrap round and run the script
    // again.
    movie.timeline().run(actions::stop() + script).endFrame();
    return movie.bytes();
}

} // namespace quillo::publishing
