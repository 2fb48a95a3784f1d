/*
 * Composes two street and hillside scenes from buildings drawn in local coordinates, with y
 * negative upwards from near the ground, which the scenes then place and scale on the canvas. Each
 * scene is returned as a function that paints back to front when it is given a canvas. The light's
 * darkness dims the walls and brightens panes, glows and lanterns, so one set of shapes serves day
 * and night. Wall feet often reach below the ground line and count on something painted later to
 * cover them.
 */
#include "sample/art/Towns.h"

#include "sample/art/Lanterns.h"

namespace quillo::sample {

namespace {

constexpr QColor timber = rgb(0x4A2A22);

QColor shaded(const QColor& color, const Light& light)
{
    return mix(mix(color, light.lit, 0.1), light.near, 0.66 * light.darkness);
}

Ink windowPane(const Light& light, double top, double bottom)
{
    // Doubling makes the lamps come on early in the evening: darkness 0.25 is already an even mix,
    // and 0.5 full lamplight.
    const double lamps = 2 * light.darkness;
    return fade(top, bottom, {mix(0x35505A, 0xFFE09A, lamps), mix(0x6A8A8C, 0xF59A42, lamps)});
}

/// A tiled roof with upturned ends over the span.
void paintRoof(Canvas& canvas, double left, double right, double eaves, double rise, const QColor& color)
{
    const double middle = (left + right) / 2;
    // The outline starts at the left upturned tip, 0.6 of the rise beyond the wall, and goes
    // clockwise. The ridge sags, because its control point lies lower than its ends: 0.95 of the
    // rise above the eaves in the middle, against 1.15 at the ends.
    QPainterPath roof = arc({left - rise * 0.6, eaves - rise * 0.3}, {left + rise * 0.2, eaves - rise * 0.3},
                            {left + rise * 0.4, eaves - rise * 1.15});
    roof.quadTo(middle, eaves - rise * 0.75, right - rise * 0.4, eaves - rise * 1.15);
    roof.quadTo(right - rise * 0.2, eaves - rise * 0.3, right + rise * 0.6, eaves - rise * 0.3);
    roof.quadTo(right + rise * 0.3, eaves, right, eaves);
    roof.lineTo(left, eaves);
    roof.quadTo(left - rise * 0.3, eaves, left - rise * 0.6, eaves - rise * 0.3);
    canvas.fillPath(roof, color);
    for (double x = left + rise * 0.5; x < right - rise * 0.4; x += 11)
        canvas.line({x, eaves - rise * 0.8}, {x + (x - middle) * 0.05, eaves - 2}, 1.4,
                    thinned(0xFFFFFF, 0.1));
}

void paintCottage(Canvas& canvas, const Light& light, double haze)
{
    const QColor walls[]{0xE9D8BC, 0xB8654A, 0xC9B79C, 0x8FA29A, 0xD9A66C};
    const QColor wall = mix(shaded(walls[int(canvas.random(0, 5))], light), light.far, haze);
    const int bays = int(canvas.random(2, 5));
    // Three bays give a width of 86. Panes 14 wide start at 12, 36 and 60, so the last ends at 74
    // and leaves the same margin of 12 on both sides.
    const double width = 14 + bays * 24;
    canvas.box({0, -58, width, 150}, fade(-58, 70, {wall, mix(wall, light.near, 0.7)}));
    for (int window = 0; window < 2 * bays; ++window) {
        // The first half of the indexes fills the upper row and the rest the lower, with the
        // remainder as the bay.
        const QRectF pane(12 + window % bays * 24, window < bays ? -44 : -10, 14, 19);
        const bool isLit = canvas.random(0, 1) < 0.65;
        canvas.glow(pane.center(), 30, 30, thinned(0xFFB050, isLit * 0.4 * light.darkness));
        canvas.box(pane,
                   isLit ? windowPane(light, pane.top(), pane.bottom()) : Ink(mix(wall, light.near, 0.7)));
    }
    paintRoof(canvas, 0, width, -54, 24, mix(light.near, light.far, haze * 0.6));
}

void paintTeaHouse(Canvas& canvas, const Light& light)
{
    // Storeys go from the top down, so that each lower roof covers the foot of the wall above.
    // That wall runs 20 past its floor, while the roof below spans from about 14 above that floor
    // to 32 under it.
    for (int storey = 2; storey >= 0; --storey) {
        const double half = 215 - 32 * storey;
        const double floor = -150.0 * storey;
        canvas.box({-half, floor - 130, 2 * half, 150}, shaded(timber, light));
        // The step leaves room for 8, 7 and 6 windows from the ground up, the same number that is
        // passed to the lantern string.
        for (double x = -half + 12; x < half - 30; x += (2 * half - 16) / (8 - storey)) {
            canvas.box({x, floor - 104, 43, 72}, windowPane(light, floor - 104, floor - 32));
            canvas.box({x + 20.5, floor - 104, 2, 72}, timber);
            for (const double y : {-84, -54})
                canvas.box({x, floor + y, 43, 2}, timber);
        }
        paintRoof(canvas, -half - 14, half + 14, floor - 118, storey == 2 ? 62 : 40, light.near);
        paintLanternString(canvas, arc({-half - 24, floor - 120}, {0, floor - 116}, {half + 24, floor - 120}),
                           8 - storey, 13, light.darkness);
    }
}

void paintArch(Canvas& canvas, const QRectF& box, const Ink& ink)
{
    QPainterPath arch(box.bottomLeft());
    // The arc's square sits at the top of the box, and arcTo first draws the left side up to it. A
    // box 84 by 178 gets a half circle of radius 42 on sides 136 high, so a box should be at least
    // half as high as it is wide.
    arch.arcTo({box.topLeft(), QSizeF(box.width(), box.width())}, 180, -180);
    arch.lineTo(box.bottomRight());
    canvas.fillPath(arch, ink);
}

void paintGable(Canvas& canvas, const QColor& wall, const QColor& trim)
{
    // Both halves begin and end on the centre line. The path is left open there: filling closes
    // it, but the trim gets no line down the middle.
    for (const double side : {-1, 1}) {
        QPainterPath gable({0, -420});
        gable.lineTo(side * 140, -420);
        gable.lineTo(side * 140, -456);
        gable.cubicTo(side * 96, -452, side * 84, -474, side * 80, -500);
        gable.lineTo(side * 62, -500);
        gable.cubicTo(side * 60, -548, side * 24, -562, 0, -562);
        canvas.fillPath(gable, wall);
        canvas.stroke(gable, 8, trim);
        for (int leaf = 0; leaf < 6; ++leaf)
            canvas.at({side * (34 + leaf * 13), -474 + std::sqrt(leaf) * 15}, 1, side * (20 + leaf * 12),
                      [&] { canvas.oval({}, 4.5, 13 - leaf, trim); });
        canvas.box({side * 140 - 9, -478, 18, 56}, trim);
        canvas.disc({side * 140, -487}, 10, trim);
    }
    // The centre ornaments wait for both halves, as the second half's wall would otherwise cover
    // part of them.
    canvas.oval({0, -574}, 8, 15, trim);
    canvas.oval({0, -500}, 27, 33, trim);
    canvas.oval({0, -500}, 19, 25, wall);
    canvas.disc({0, -500}, 8, trim);
}

void paintUpperStorey(Canvas& canvas, const Light& light, const QColor& trim)
{
    for (const double x : {-90, 0, 90}) {
        paintArch(canvas, {x - 34, -388, 68, 124}, trim);
        paintArch(canvas, {x - 26, -380, 52, 112}, windowPane(light, -380, -268));
        canvas.box({x - 1.5, -380, 3, 112}, timber);
        for (const double y : {-350, -310})
            canvas.box({x - 26, y, 52, 3}, timber);
        canvas.box({x - 6, -396, 12, 18}, trim);
        canvas.box({x - 40, -268, 80, 8}, trim);
    }
    // This band, from -426 to -412, hides the seam at -420 between the wall and the gable or
    // balustrade, so those must be painted before this storey.
    canvas.box({-154, -426, 308, 14}, trim);
    canvas.box({-150, -412, 300, 7}, thinned(light.near, 0.3));
}

/// 300 wide, standing on the origin.
void paintShopHouse(Canvas& canvas, const Light& light, Facade style, const QString& name)
{
    const QColor wall = shaded(style == Facade::Baroque ? 0xC9AE8C : 0xB5533A, light);
    const QColor trim = shaded(0xFFF3DC, light);
    const double top = style == Facade::Minnan ? -300 : -420;
    canvas.box({-150, top, 300, -top}, wall);
    for (double y = top + 9; y < 0; y += style == Facade::Baroque ? 22 : 9)
        canvas.box({-150, y, 300, 1}, thinned(trim, 0.22));

    if (style == Facade::Minnan) {
        paintRoof(canvas, -128, 128, -272, 78, shaded(0x7E3426, light));
    } else {
        if (style == Facade::Baroque)
            paintGable(canvas, wall, trim);
        // The style test is part of the loop condition, so a Baroque front gets no balusters; a
        // Western one gets 13.
        for (double x = -132; style == Facade::Western && x < 140; x += 22) {
            canvas.oval({x, -443}, 6.5, 19, shaded(0x3E8A72, light));
            canvas.box({x - 18, -470, 36, 10}, trim);
        }
        paintUpperStorey(canvas, light, trim);
    }

    for (const double x : {-94, 0, 94}) {
        paintArch(canvas, {x - 42, -178, 84, 178}, trim);
        paintArch(canvas, {x - 36, -172, 72, 172},
                  fade(-172, 0, {0x3A2220, mix(0x7A4A30, 0xFFB85C, 0.2 + 1.5 * light.darkness)}));
        for (int jar = 0; jar < 9; ++jar)
            canvas.box({x - 28 + jar % 3 * 20, -92.0 + int(jar / 3) * 30, 16, 21},
                       thinned(timber, canvas.random(0.3, 0.8)), 4);
    }
    canvas.box({-92, -246, 184, 52}, 0x2A1A18, 3);
    canvas.text({-88, -248, 184, 52}, name, {Face::SerifBold, 30, 0xF0CA7A, 8}, Qt::AlignCenter);
    paintLanternString(canvas, arc({-141, -176}, {0, -176}, {141, -176}), 3, 13, light.darkness);
    canvas.box({149, top, 2, -top}, thinned(light.near, 0.4));
}

} // namespace

Drawing hillTown(const Light& light)
{
    // The light is captured by copy, so the drawing can run after the caller's object is gone.
    return [=](Canvas& canvas) {
        const double sun = canvas.across(0.17);
        paintSky(canvas, light, 600);
        paintSun(canvas, light, sun, 42);
        canvas.box({0, 590, canvas.width(), 410},
                   fade(590, 850, {mix(light.horizon, light.sky, 0.4), light.far}));
        paintGlitter(canvas, {sun, 594}, 130, light.sun);
        paintRidge(canvas, {570, 55, -460, 25}, light.far, mix(light.far, light.sky, 0.3));
        // The cottages and the scrub strips both follow this ridge, which keeps them parallel to
        // the slope.
        const Ridge hill{665, 26, -440, 11};
        paintRidge(canvas, hill, mix(light.far, light.near, 0.45), mix(light.far, light.near, 0.7));

        for (int row = 0; row < 6; ++row) {
            const double scale = 0.42 + 0.13 * row;
            for (double x = canvas.across(0.3 - 0.07 * row); x < canvas.width();
                 x += scale * canvas.random(92, 135)) {
                const double y =
                    hill.heightAt(canvas, x) + 34 + row * (34 + 6 * row) + canvas.random(-12, 12);
                canvas.at({x, y}, scale, 0, [&] { paintCottage(canvas, light, 0.45 - 0.09 * row); });
            }
            // Each strip shares the hill's tilt and seed and lies 28 + 2 * row below its cottages'
            // base line, before their jitter. Walls reach 92 * scale below that line, about 39 in
            // row 0 and 98 in row 5, so the strip hides their feet.
            const double level = hill.level + 62 + row * (36 + 6 * row);
            const QColor scrub = mix(light.far, light.near, 0.6 + 0.07 * row);
            paintRidge(canvas, {level, 24, hill.tilt, hill.seed, 7}, scrub, scrub);
        }
        canvas.at({canvas.across(0.7), 975}, 0.78, 0, [&] { paintTeaHouse(canvas, light); });
        paintRidge(canvas, {968, 14, 0, 4, 7}, light.near, light.near);
    };
}

Drawing shopHouses(const Light& light, Facade middle)
{
    return [=](Canvas& canvas) {
        constexpr double street = 915;
        paintSky(canvas, light, 640);
        paintSun(canvas, light, canvas.across(0.22));
        paintFlock(canvas, {canvas.across(0.6), 260}, 5, thinned(light.near, 0.6));
        paintRanges(canvas, light, 640, 700, 2);
        canvas.box({0, street, canvas.width(), 100},
                   fade(street, 1000, {shaded(0x8C7A70, light), light.near}));
        const QStringList names{"稻香米舖", "回春藥行", "春山茶行", "錦繡布莊", "南北貨號"};
        // The outer houses go first, so a roof that juts past its wall lies over the neighbour
        // farther from the centre.
        for (const int place : {-2, 2, -1, 1, 0}) {
            // Adding 3 keeps the sum from going negative: Minnan in the middle gives (0 - 2 + 3) %
            // 3 = 1, Western, at place -2. Neighbours always differ, and the 3 must match the
            // number of styles.
            const auto style = Facade((int(middle) + place + 3) % 3);
            // A front 300 wide at scale 1.05 fills exactly the 315 between places, so the walls
            // touch.
            canvas.at({canvas.across(0.5) + place * 315, street}, 1.05, 0, [&] {
                canvas.glow({0, 16}, 220, 50, thinned(0xFFB85C, light.darkness));
                paintShopHouse(canvas, light, style, names[place + 2]);
            });
        }
        const QColor coats[]{0x2F5D7C, 0xE3B04B, 0xEFE4CF, 0x3E7A62};
        for (double x = 60; x < canvas.width(); x += canvas.random(50, 300)) {
            const QColor coat = shaded(coats[int(canvas.random(0, 4))], light);
            paintPerson(canvas, {x, canvas.random(935, 975)}, 1.15, coat, light.near);
        }
    };
}

} // namespace quillo::sample
