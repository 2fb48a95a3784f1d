/*
 * Composes three water scenes, each returned as a function that paints from the background
 * forwards on the canvas it is given. They borrow sky, sun, ridges and flocks from the terrain
 * pieces and add their own waves, rocks, light rays, fish and reeds. Within a scene one horizontal
 * position is shared by the sun and its glitter, or by the surface glow and its rays, so these
 * must move together. Near layers come late because they hide the lower edges of those behind.
 */
#include "sample/art/Waters.h"

namespace quillo::sample {

namespace {

void paintWave(Canvas& canvas, int row, const QColor& water, const QColor& foam)
{
    const double level = 655 + 26 * row + 3.6 * row * row;
    const double length = 90 + 42 * row;
    QPolygonF crest;
    for (double x = -8; x < canvas.width() + 12; x += 4) {
        const double angle = x / length * fullTurn + row * 2.1 + canvas.time() * (1 + 0.1 * row);
        // The cosine term sharpens crests and fills troughs: the first two terms reach 1.24 at the
        // top of the sine but just -0.76 at the bottom.
        const double swell = std::sin(angle) - 0.24 * std::cos(2 * angle) + 1.1 * noise(x / length, row, 1);
        crest << QPointF(x, level - (2.5 + 2.6 * row) * (swell + 0.5 * std::sin(canvas.time() + row)));
    }
    const QPolygonF floor{QPointF(canvas.width() + 8, 1000), QPointF(-8, 1000)};
    // The full shape is filled with foam first. The same points are then lowered and filled with
    // water, so what stays visible of the foam is a thin uneven rim, on average about 2.4 deep in
    // row 1 and 9 in row 6.
    canvas.polygon(crest + floor, foam);
    for (QPointF& point : crest)
        point.ry() += (1 + 1.2 * row) * (1.1 + noise(point.x() / 60 + canvas.time() / 3, row + 9, 3));
    canvas.polygon(crest + floor, fade(level - 20, level + 30 + 12 * row, {mix(water, foam, 0.22), water}));
}

void paintLighthouse(Canvas& canvas, const Light& light)
{
    const QColor wall = mix(0xFFFFFF, light.lit, 0.3 + 0.4 * light.darkness);
    canvas.box({10, -42, 96, 60}, mix(wall, light.far, 0.25));
    canvas.box({6, -48, 106, 8}, light.near);
    canvas.polygon(QPolygonF({{-32, 20}, {-21, -160}, {21, -160}, {32, 20}}), wall);
    // A darker strip over the tower's right side makes the flat shape look round.
    canvas.polygon(QPolygonF({{10, 20}, {7, -160}, {21, -160}, {32, 20}}), mix(wall, light.far, 0.45));
    for (const QPointF window : {QPointF(-9, -125), {-9, -70}, {48, -28}, {78, -28}})
        canvas.box({window, QSizeF(10, 18)}, light.near, 4);
    canvas.box({-15, -198, 30, 36}, 0xFFE08A);
    canvas.box({-32, -168, 64, 9}, light.near, 2);
    canvas.fillPath(arc({-22, -196}, {0, -238}, {22, -196}), light.near);
    canvas.line({0, -215}, {0, -232}, 2, light.near);
    canvas.glow({0, -182}, 130, 110, thinned(0xFFE9A8, 0.3 + light.darkness));
}

} // namespace

Drawing cape(const Light& light)
{
    return [=](Canvas& canvas) {
        const QColor sea = mix(0x14688C, light.zenith, 0.3 + 0.5 * light.darkness);
        const double sun = canvas.across(0.26);
        paintSky(canvas, light);
        paintSun(canvas, light, sun);
        paintCloudBank(canvas, 575, 26, thinned(light.sun, 0.75), thinned(light.horizon, 0.2));
        // The cloud bank fills everything beneath it down to the canvas's lower edge, so the sea
        // has to come after it.
        canvas.box({0, 610, canvas.width(), 390}, fade(610, 700, {mix(sea, light.horizon, 0.55), sea}));
        paintGlitter(canvas, {sun, 612}, 50, light.sun);

        canvas.at({canvas.across(0.72), 545}, 1, 0, [&] {
            paintLighthouse(canvas, light);
            for (int layer = 0; layer < 4; ++layer) {
                QPolygonF rock{QPointF(900, 220)};
                for (double x = -260; x <= 900; x += 5) {
                    // The ground is level from x = -50 rightwards and falls ever more steeply to
                    // the left: at -180 the drop is (130 / 13)² = 100. The noise below grows with
                    // the slope, which roughens the cliff.
                    const double slope = std::pow(std::max(0.0, -x - 50) / 13, 2);
                    rock << QPointF(x + 52 * layer,
                                    slope + 36 * layer +
                                        (7 + 5 * layer + slope / 7) * noise(x / 70, layer + 2));
                }
                const QColor top = mix(mix(0x6C9A58, light.lit, 0.15), light.near,
                                       0.15 + 0.2 * layer + 0.4 * light.darkness);
                canvas.polygon(rock, fade(0, 210, {top, mix(top, light.near, 0.75)}));
            }
        });
        // The waves follow the rock to cover its foot: its lower right corner is at 545 + 220 =
        // 765, while the first row lies near 685.
        for (int row = 1; row < 7; ++row)
            paintWave(canvas, row, mix(sea, light.near, 0.11 * row),
                      mix(light.sun, sea, 0.15 + 0.3 * light.darkness));
        paintFlock(canvas, {canvas.across(0.42), 440}, 5, light.sun);
    };
}

Drawing openWater()
{
    return [](Canvas& canvas) {
        canvas.box(canvas.bounds(), fade(0, 1000, {0x2C9CB4, 0x0F5F8C, 0x0A3563, 0x061A3C}));
        canvas.glow({canvas.across(0.42), -40}, 800, 520, thinned(0xD2FAF0, 0.6));
        for (int ray = -7; ray <= 7; ++ray) {
            const double x = canvas.across(0.42) + ray * 42;
            // Rays fan out from the glow: ray 0 falls straight, and ray 7 ends 840 to the right of
            // where it starts.
            const double foot = x + ray * 120;
            canvas.polygon(
                QPolygonF({{x, 0}, {x + 20, 0}, {foot + canvas.random(50, 150), 900}, {foot, 900}}),
                fade(0, canvas.random(550, 900), {thinned(0xD2FAF0, 0.16), thinned(0xD2FAF0, 0)}));
        }
        for (int fish = 0; fish < 260; ++fish) {
            const double along = canvas.random(0, 1);
            // The shoal follows a sine, and the tilt further down uses the matching cosine, its
            // slope. The second sine is near zero at both ends, so the shoal tapers there and is
            // thickest in the middle.
            const double y = 800 + 70 * std::sin(along * 6) + canvas.random(-60, 60) * std::sin(along * 3.1);
            const QColor color = thinned(0x9FE0E6, canvas.random(0.15, 0.65));
            canvas.at({canvas.across(along), y}, canvas.random(0.5, 1.1), 22 * std::cos(along * 6), [&] {
                canvas.oval({}, 11, 3.2, color);
                canvas.polygon(QPolygonF({{10, 0}, {18, -5}, {18, 5}}), color);
            });
        }
        // The whale takes 94% of the canvas width, but at most 900: a canvas 800 wide gives a
        // scale of 0.94, and a wide one stops at 1.125.
        const double size = std::min(canvas.across(0.94), 900.0) / 800;
        canvas.at({canvas.across(0.5), 550}, size, 10, [&] {
            canvas.figure("whale", {-400, -200, 800, 400});
        });
        for (int bubble = 0; bubble < 150; ++bubble) {
            const QPointF centre{canvas.random(0, canvas.width()), canvas.random(0, 1000)};
            canvas.disc(centre, 1 + 4 * std::pow(canvas.random(0, 1), 5), thinned(0xD2FAF0, 0.3));
        }
        paintRidge(canvas, {975, 34, 0, 3}, 0x04122C, 0x04122C);
    };
}

Drawing lagoon(const Light& light)
{
    return [=](Canvas& canvas) {
        const double sun = canvas.across(0.36);
        paintSky(canvas, light);
        paintSun(canvas, light, sun, 66);
        paintRidge(canvas, {606, 9, 0, 5, 7}, light.far, light.far);
        // The sky's three colours return in reverse order, as a reflection.
        canvas.box({0, 620, canvas.width(), 380}, fade(620, 1000, {light.horizon, light.sky, light.zenith}));
        paintGlitter(canvas, {sun, 624}, 280, light.sun);
        for (double x = canvas.across(0.55); x < canvas.width(); x += 17)
            canvas.line({x, 648}, {x + canvas.random(-2, 2), canvas.random(622, 632)}, 2,
                        thinned(light.near, 0.5));
        paintFlock(canvas, {sun + 60, 420}, 8, thinned(light.near, 0.65));

        // Each rectangle holds a position across the canvas as a fraction, the height of the
        // waterline, and the bird's size. They run from the far, small birds to the near, large
        // one.
        const QRectF birds[]{
            {0.88, 690, 90, 90}, {0.14, 720, 120, 120}, {0.26, 750, 150, 150}, {0.68, 865, 330, 330}};
        for (const QRectF& bird : birds) {
            const double size = bird.width();
            canvas.at({canvas.across(bird.x()), bird.y()}, 1, 0, [&] {
                const QRectF box(-size / 2, -size * 0.95, size, size);
                canvas.oval({}, size * 0.3, size * 0.022, thinned(light.sun, 0.3));
                canvas.figure("spoonbill", box);
                // Flipping about the waterline at y = 0 turns the same box into a flattened
                // reflection. Scale and opacity change after the upright bird is painted, as they
                // would otherwise apply to it too.
                canvas.scale(1, -0.55);
                canvas.setOpacity(0.14);
                canvas.figure("spoonbill", box);
            });
        }
        for (int reed = 0; reed < 110; ++reed) {
            // Squaring crowds the reeds towards the edges, odd ones on the left and even ones on
            // the right. Those farther in are shorter, down to 0.4 of the drawn height.
            const double inwards = std::pow(canvas.random(0, 1), 2);
            const QPointF root(canvas.across(reed % 2 ? 0.22 * inwards : 1 - 0.22 * inwards), 1005);
            const QPointF tip =
                root + QPointF{canvas.random(-30, 60), canvas.random(-270, -90) * (1 - 0.6 * inwards)};
            canvas.stroke(arc(root, {root.x(), tip.y() + 50}, tip), 2.6, light.near);
            if (reed % 3 == 0)
                canvas.at(tip, 1, 25, [&] { canvas.oval({0, -12}, 4.5, 20, light.near); });
        }
    };
}

} // namespace quillo::sample
