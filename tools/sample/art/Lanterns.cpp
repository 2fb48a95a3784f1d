/*
 * Paints lanterns and the two night scenes that use them. The helpers draw one object around the
 * origin at a fixed size, and the scenes place, scale and turn it through the canvas. Both scenes
 * work from the sky to the crowd in front, each call covering what came before. Chance sets
 * places, sizes and tints, while the stalls and cords keep to a fixed grid around the middle.
 */
#include "sample/art/Lanterns.h"

namespace quillo::sample {

namespace {

constexpr QColor lamplight = rgb(0xFFC566);
constexpr QColor shadow = rgb(0x1A1024);

/// 300 wide, standing on the origin's level.
void paintStall(Canvas& canvas, const QString& name, const QColor& color)
{
    constexpr QColor cream = rgb(0xFFF0D2);
    canvas.box({10, -270, 280, 180}, fade(-270, -90, {0xFFE2A0, 0xE88A3C}));
    // The cook comes before the counter, which then hides everything below -96.
    paintPerson(canvas, {canvas.random(90, 210), -20}, 1.85, mix(color, shadow, 0.3), 0x4A2A28);
    for (int dish = 0; dish < 5; ++dish) {
        const double x = 46 + dish * 52;
        canvas.disc({x, -112}, 16, dish % 2 ? 0xC8562C : 0xF8D470);
        canvas.fillPath(arc({x - 23, -112}, {x, -74}, {x + 23, -112}), cream);
        canvas.glow({x + 6, -165}, 30, 70, thinned(0xFFFFFF, 0.5));
    }
    canvas.box({10, -96, 280, 96}, fade(-96, 0, {mix(color, shadow, 0.3), mix(color, shadow, 0.75)}));
    canvas.box({2, -100, 296, 9}, 0xE9D3B0, 3);
    for (const double x : {8, 286})
        canvas.box({x, -300, 6, 300}, shadow);
    for (int stripe = 0; stripe < 10; ++stripe) {
        const QColor cloth = stripe % 2 ? cream : color;
        // A radius of half the stripe's width gives the awning its scalloped hem. The upper ends
        // are rounded too, but the sign reaches down to -308 and covers them, so it must come
        // later.
        canvas.box({stripe * 30.0, -330, 30, 82}, fade(-320, -255, {mix(cloth, shadow, 0.45), cloth}), 15);
    }
    canvas.glow({150, -355}, 260, 130, thinned(color, 0.55));
    canvas.box({0, -396, 300, 88}, color, 8);
    canvas.box({8, -388, 284, 72}, fade(-388, -316, {0xFFFAE6, 0xFFE3A6}), 4);
    canvas.text({6, -392, 300, 76}, name, {Face::SerifBold, 50, mix(color, shadow, 0.2), 12},
                Qt::AlignCenter);
    canvas.glow({150, 50}, 230, 70, thinned(lamplight, 0.6));
}

} // namespace

// The darkness, from 0 to 1, sets how strongly the lanterns glow. With a count of 0 just the cord
// is painted.
void paintLanternString(Canvas& canvas, const QPainterPath& cord, int count, double radius, double darkness)
{
    canvas.stroke(cord, radius / 12, shadow);
    for (int index = 0; index < count; ++index) {
        // The half step leaves half a gap at either end: eight lanterns hang at 1/16, 3/16 and so
        // on. Cords joined end to end therefore keep an even spacing. Each lantern is drawn with a
        // radius of 20 and scaled to the one asked for.
        canvas.at(cord.pointAtPercent((index + 0.5) / count), radius / 20, 0, [&] {
            canvas.glow({0, 28}, 75, 75, thinned(0xFF7A3C, 0.75 * darkness));
            canvas.line({}, {0, 62}, 1.6, 0xC2402A);
            canvas.box({-8, 5, 16, 46}, 0x3A1A1A, 2);
            QRadialGradient paper(0, 30, 23);
            // Since mix limits its share to 1, the middle of the paper is fully lit from a
            // darkness of 0.5.
            paper.setStops({{0, mix(0xF0603C, 0xFFD27A, 2 * darkness)}, {0.65, 0xF0522E}, {1, 0xC02622}});
            canvas.oval({0, 28}, 20, 20, paper);
            for (const double bulge : {-26, -10, 10, 26})
                canvas.stroke(arc({0, 8}, {bulge, 28}, {0, 48}), 0.6, thinned(0x901818, 0.45));
        });
    }
}

void paintSkyLantern(Canvas& canvas, const QColor& paper, const QString& wish)
{
    canvas.glow({0, 10}, 230, 240, thinned(mix(paper, lamplight, 0.6), 0.55));
    // The outline is left open at the mouth, from -46 to 46 at a height of 92. The oval painted
    // there later covers the straight edge of the fill, and the flame goes on top of that.
    QPainterPath balloon({-46, 92});
    balloon.cubicTo(-62, 40, -88, -20, -84, -52);
    balloon.cubicTo(-78, -116, 78, -116, 84, -52);
    balloon.cubicTo(88, -20, 62, 40, 46, 92);
    canvas.fillPath(balloon, fade(-100, 92, {paper, mix(paper, lamplight, 0.5), 0xFFEBB0}));
    for (const double side : {-1, 1})
        canvas.stroke(arc({side * 14, -99}, {side * 84, -70}, {side * 28, 90}), 1.2, thinned(0x7A2A10, 0.25));
    canvas.oval({0, 92}, 46, 10, 0xD98436);
    canvas.glow({0, 84}, 46, 40, 0xFFFFFF);
    canvas.oval({0, 87}, 8, 11, 0xFFFDF0);
    canvas.column({0, -62}, wish, {Face::SerifBold, 50, thinned(0x3A140C, 0.85), 6});
}

Drawing lanternValley(int count)
{
    return [=](Canvas& canvas) {
        // Gives the light its three sky colours and a darkness; the sun, land and rock colours
        // stay unset.
        paintSky(canvas, {0x0B1030, 0x262352, 0x8A4A5E, {}, {}, {}, {}, 0, 0.8}, 820);
        paintRidge(canvas, {700, 70, -80, 31}, 0x35284F, 0x6A3C58);
        paintWoodedRidge(canvas, {810, 50, 120, 13}, 40, 0x1E1836, 0x4A2A42);
        canvas.glow({canvas.across(0.5), 950}, 700, 260, thinned(0xFF9A48, 0.7));
        for (int index = 0; index < count; ++index) {
            // Grows with the index, so small, distant lanterns are painted first. The exponent
            // grows with the count to keep a crowd mostly far away: halfway through, nearness is
            // 0.5 for 9 lanterns but 0.25 for 18.
            const double nearness = std::pow((index + 1.0) / count, count / 9.0);
            // Nearer lanterns stay higher above the ground: the lowest height goes from about 800
            // for the farthest to 600 for the nearest. The power of 0.7 favours the lower part of
            // the range.
            const double y = std::lerp(20.0, 800 - 200 * nearness, std::pow(canvas.random(0, 1), 0.7));
            // High up they drift together, which leaves the upper corners free for a title.
            const double spread = y < 330 ? 0.11 : 0.42;
            // Above 330 this gives 0.56 to 0.78 of the width, below it 0.08 to 0.92.
            const double x = canvas.across(0.5 + 0.17 * (y < 330) + canvas.random(-spread, spread));
            const QColor paper = mix(0xE4502C, 0xF6A23C, canvas.random(0, 1));
            const double scale = canvas.random(0.04, 0.12) + 0.6 * nearness;
            canvas.at({x, y}, scale, canvas.random(-9, 9), [&] { paintSkyLantern(canvas, paper); });
        }
        for (double x = 0; x < canvas.width(); x += canvas.random(14, 48))
            paintPerson(canvas, {x, 975}, canvas.random(0.55, 0.85), shadow, shadow);
        // Covers the feet of the crowd, which stand at 975.
        canvas.box({0, 962, canvas.width(), 38}, shadow);
    };
}

Drawing nightMarket()
{
    return [](Canvas& canvas) {
        canvas.box(canvas.bounds(), fade(0, 700, {0x120F30, 0x35194A, 0x9A3A52}));
        paintStars(canvas, 120, 0.6);
        for (double x = -20; x < canvas.width(); x += 112) {
            const double top = canvas.random(330, 480);
            canvas.box({x, top, 106, 500}, mix(0x2A1840, 0x47224C, canvas.random(0, 1)));
            // Three columns by six rows. The fourth power leaves most windows dim: 0.5 becomes
            // 0.06, while 0.9 still gives 0.66.
            for (int window = 0; window < 18; ++window)
                canvas.box({x + 16 + window % 3 * 28, top + 20 + int(window / 3) * 36, 16, 20},
                           thinned(lamplight, std::pow(canvas.random(0.2, 0.9), 4)));
        }
        canvas.box({0, 880, canvas.width(), 120}, fade(880, 1000, {0x4A2434, shadow}));

        const std::pair<QString, QColor> stalls[]{{"臭豆腐", 0x2C7A6C},
                                                  {"鹽酥雞", 0xE08A24},
                                                  {"蚵仔煎", 0xCF3A2E},
                                                  {"愛玉冰", 0x2F6FAE},
                                                  {"胡椒餅", 0xB0385E}};
        for (int index = 0; index < 5; ++index) {
            // Stalls 300 wide stand 316 apart, and the third is centred on the canvas.
            canvas.at({canvas.across(0.5) - 150 + (index - 2) * 316, 885}, 1, 0,
                      [&] { paintStall(canvas, stalls[index].first, stalls[index].second); });
        }
        // Each cord spans two stall steps and ends where the next begins. Starting 948 to the
        // left, one and a half spans, puts the second cord over the middle stall.
        for (double x = canvas.across(0.5) - 948; x < canvas.width(); x += 632)
            paintLanternString(canvas, arc({x, 370}, {x + 316, 470}, {x + 632, 370}), 8, 17, 1);
        for (double x = 10; x < canvas.width(); x += canvas.random(40, 150)) {
            // One number sets the foot, size and shade together, so that lower figures are also
            // larger and darker.
            const double nearness = canvas.random(0, 1);
            paintPerson(canvas, {x, 950 + 90 * nearness}, 1.55 + 0.6 * nearness,
                        mix(0x47203A, shadow, nearness), shadow);
        }
    };
}

} // namespace quillo::sample
