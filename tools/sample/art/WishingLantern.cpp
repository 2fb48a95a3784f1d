/*
 * Builds an SWF movie in memory and returns its bytes. The first frame holds the valley and a
 * looping clip of small lanterns; each later frame adds one large lantern with its wish and stops
 * there. Symbols nest by id, so a lantern is added to the movie before the clip that places it.
 */
#include "sample/art/WishingLantern.h"

#include "publishing/swf/SwfMovie.h"
#include "sample/art/Lanterns.h"
#include "sample/art/Soundscapes.h"

namespace quillo::sample {

namespace {

using namespace publishing;

constexpr QRect stage(0, 0, 600, 640);

int addLantern(SwfMovie& movie, const QColor& paper, const QString& wish, int pixels)
{
    const auto paint = [&](Canvas& canvas) {
        // The square canvas is 1000 units wide and its picture 500, so (500, 480) lands at -250 +
        // 250 = 0 and -240 + 240 = 0: the lantern scales and tilts about its own origin.
        canvas.at({500, 480}, 2, 0, [&] { paintSkyLantern(canvas, paper, wish); });
    };
    return movie.addPicture(Canvas::render(paint, {pixels, pixels}), {-250, -240, 500, 500});
}

/// Lanterns that grow out of the valley and leave at the top, spaced so that the loop has no seam.
SwfTimeline procession(int lantern)
{
    constexpr int frames = 480;
    constexpr int count = 16;
    SwfTimeline timeline;
    for (int index = 0; index < count; ++index)
        timeline.place(index + 1, lantern);
    for (int frame = 0; frame < frames; ++frame) {
        for (int index = 0; index < count; ++index) {
            // Lanterns run 480 / 16 = 30 frames apart, and the remainder sends each back to 0 on
            // reaching 1. The jump is out of sight: even at the largest scale, 0.24, the picture
            // reaches only 62 units below an origin near -70.
            const double progress = std::fmod(double(frame) / frames + double(index) / count, 1);
            const double x =
                300 + std::sin(index * 2.4) * (170 + 120 * progress) + 9 * std::sin(progress * 12 + index);
            const double scale = (0.09 + 0.05 * (index % 4)) * std::min(1.0, 0.05 + progress * 6);
            timeline.move(index + 1, QTransform(scale, 0, 0, scale, x, 590 - 660 * progress));
        }
        timeline.endFrame();
    }
    return timeline;
}

SwfTimeline hovering(int lantern)
{
    constexpr int frames = 120;
    SwfTimeline timeline;
    timeline.place(1, lantern);
    for (int frame = 0; frame < frames; ++frame) {
        const double angle = fullTurn * frame / frames;
        timeline
            .move(1, QTransform().translate(300, 290 + 12 * std::sin(angle)).rotate(2.5 * std::cos(angle)))
            .endFrame();
    }
    return timeline;
}

} // namespace

QByteArray wishingLantern()
{
    const QList<std::pair<QColor, QString>> wishes{
        {0xE4402C, "平安"}, {0xF2A81E, "豐收"}, {0xEE6C9C, "良緣"}, {0x4C9ADC, "如願"}};
    SwfMovie movie(stage.size(), night.near);
    SwfTimeline& timeline = movie.timeline();
    timeline.place(1, movie.addPicture(Canvas::render(lanternValley(0), stage.size() * 1.5), stage));
    timeline.place(2, movie.addClip(procession(addLantern(movie, 0xEC7432, {}, 160)))).endFrame();

    // The scenery has the first frame to itself, and each wish one of those that follow.
    const int everywhere = movie.addRectangle(stage, Qt::transparent);
    const int sound = movie.addSound(chime());
    for (int index = 0; index < wishes.size(); ++index) {
        const auto& [paper, wish] = wishes[index];
        timeline.place(3, movie.addClip(hovering(addLantern(movie, paper, wish, 700))));
        // Frames count from zero here, so index 3 gives 1 + 4 % 4 = 1, the first wish, and the
        // scenery frame is not shown again.
        timeline.place(4,
                       movie.addButton(everywhere, actions::goToFrame(1 + (index + 1) % int(wishes.size()))));
        timeline.playSound(sound).run(actions::stop()).endFrame();
    }
    return movie.bytes();
}

} // namespace quillo::sample
