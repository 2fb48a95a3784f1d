/*
 * Paints five mountain scenes, each returned as a function that holds its own copy of the light
 * and does its work when it is handed a canvas. Heights are fixed numbers on a scale that ends
 * near 1000 at the bottom, while main positions across come from the canvas's width. Nothing sorts
 * by depth: a scene paints from the sky towards the viewer, and later calls cover earlier ones, so
 * the order of calls is part of the picture. Layers mostly shift from the light's far or horizon
 * colour to its near one as they approach. The helpers for trunks, the trestle and tea hills hold
 * what the shared terrain functions do not cover.
 */
#include "sample/art/Highlands.h"

namespace quillo::sample {

namespace {

// The trunk runs the full height, from a half width of 1.1 girths at the foot to 0.32 at the top.
// Only the top end is shifted by the lean, so the foot stays centred on x.
void paintTrunk(Canvas& canvas, double x, double girth, const QColor& color, const QColor& haze)
{
    const double lean = canvas.random(-25, 25);
    QPainterPath trunk({x - girth * 1.1, 1000});
    trunk.cubicTo(x - girth * 0.45, 860, x - girth * 0.5, 600, x + lean - girth * 0.32, 0);
    trunk.lineTo(x + lean + girth * 0.32, 0);
    trunk.cubicTo(x + girth * 0.5, 600, x + girth * 0.45, 860, x + girth * 1.1, 1000);
    canvas.fillPath(trunk, fade(350, 1000, {color, mix(color, haze, 0.35)}));
    // A girth of 14 gives three furrows, one of 58 gives twelve.
    for (int furrow = 0; furrow < girth / 5; ++furrow) {
        const double offset = canvas.random(-0.34, 0.34) * girth;
        const double top = canvas.random(0, 750);
        // Follows the lean of the trunk: shifted by all of it at height 0 and by none at 800.
        // Without this the grain would run out over the edge of a leaning trunk.
        const auto grainAt = [&](double y) { return QPointF(x + offset + lean * (1 - y / 800), y); };
        canvas.line(grainAt(top), grainAt(top + canvas.random(80, 240)), 2, thinned(haze, 0.1));
    }

    for (int bough = 0; bough < 5; ++bough) {
        // Even boughs reach left and odd ones right, so both sides of the trunk are covered. A
        // thicker trunk may reach further.
        const double reach = (bough % 2 ? 1 : -1) * canvas.random(60, 130 + girth);
        const QPointF fork(x + lean * 0.6, canvas.random(40, 400));
        const QPointF tip = fork + QPointF(reach, -50);
        canvas.stroke(arc(fork, {tip.x(), fork.y()}, tip), 2 + girth / 14, color);
        for (int spray = 0; spray < 34; ++spray) {
            const double along = canvas.random(-1, 1);
            // The vertical scatter shrinks with the distance from the tip. In the middle it spans
            // about -29 to 7, at either end about -3 to 1, which gives each pad of foliage pointed
            // ends.
            const QPointF centre =
                tip + QPointF(along * (50 + girth / 2), canvas.random(-26, 6) * (1.1 - std::abs(along)));
            canvas.oval(centre, canvas.random(10, 26), canvas.random(3, 7), color);
        }
    }
}

void paintTrestle(Canvas& canvas, double level, const QColor& timber)
{
    // Starts left of the edge so that the first bay is cut off by it. The posts run to 1000, and
    // the bracing repeats every 95 below the deck; for a level of 700 its rows start at 712, 807,
    // 902 and 997.
    for (double x = -40; x < canvas.width(); x += 110) {
        canvas.line({x, level}, {x, 1000}, 9, timber);
        for (double y = level + 12; y < 1000; y += 95) {
            canvas.line({x, y}, {x + 110, y + 95}, 3.5, timber);
            canvas.line({x + 110, y}, {x, y + 95}, 3.5, timber);
            canvas.line({x, y}, {x + 110, y}, 5, timber);
        }
    }
    // Comes last, to cover the tops of the posts and of the first braces.
    canvas.box({0, level, canvas.width(), 14}, timber);
}

// Plants nine rows that follow the hill's crest, each lower than the one before, as two layers of
// overlapping ellipses: dark hedges, and paler shoots set a little higher on them.
void paintTeaHill(Canvas& canvas, const Ridge& hill, double rowHeight, const QColor& leaf,
                  const QColor& shade)
{
    canvas.polygon(hill.outline(canvas), shade);
    for (int row = 0; row < 9; ++row) {
        QPainterPath hedge;
        QPainterPath shoots;
        // The bushes stand 0.22 row heights apart but are 0.84 wide, so they overlap heavily. The
        // default odd-even rule would punch holes where they do.
        hedge.setFillRule(Qt::WindingFill);
        shoots.setFillRule(Qt::WindingFill);
        for (double x = -rowHeight; x < canvas.width() + rowHeight; x += rowHeight * 0.22) {
            // Ranges from 0.85 to 1.45 along the hill and is multiplied by the row number, so the
            // rows draw together and part again as they cross the slope. The seed moves that
            // pattern from hill to hill.
            const double spread = 1.15 + 0.3 * std::sin(x / 420 + hill.seed);
            const QPointF bush(x, hill.heightAt(canvas, x) + row * rowHeight * spread +
                                      canvas.random(-0.04, 0.04) * rowHeight);
            hedge.addEllipse(bush, rowHeight * 0.42, rowHeight * 0.42);
            shoots.addEllipse(bush - QPointF(0, rowHeight * 0.2), rowHeight * 0.3,
                              rowHeight * canvas.random(0.18, 0.27));
        }
        // Lower rows sink towards the shade: the hedges from a share of 0.5 to 0.82, the shoots
        // from 0 to 0.56. The shoots go on top, or the hedge would hide them.
        canvas.fillPath(hedge, mix(leaf, shade, 0.5 + 0.04 * row));
        canvas.fillPath(shoots, mix(leaf, shade, 0.07 * row));
    }
}

} // namespace

Drawing summit(const Light& light)
{
    return [=](Canvas& canvas) {
        const double x = canvas.across(0.6);
        // By day the cloud takes 0.45 of the sun's colour, at a darkness of 1 just 0.15.
        const QColor cloud = mix(light.horizon, light.sun, 0.45 - 0.3 * light.darkness);
        paintSky(canvas, light);
        paintSun(canvas, light, canvas.across(0.2));
        paintRanges(canvas, light, 610, 650, 2);
        // The tallest peak goes over the one behind its right shoulder, and the small one on the
        // left goes over both.
        paintPeak(canvas, light, {x + 330, 450}, 330, 0.2);
        paintPeak(canvas, light, {x, 345}, 440, 0.5);
        paintPeak(canvas, light, {x - 210, 560}, 240, 0.42);
        paintMist(canvas, 700, thinned(cloud, 0.5));
        // The banks step down to 715, 763 and 811, so each overlaps the one behind. Their second
        // colour moves further towards the far land, with shares of 0.55, 0.72 and 0.89.
        for (int bank = 0; bank < 3; ++bank)
            paintCloudBank(canvas, 715 + bank * 48, 20 + bank * 10, mix(cloud, light.far, 0.1 * bank),
                           mix(cloud, light.far, 0.55 + 0.17 * bank));
        paintFlock(canvas, {canvas.across(0.2) + 60, 440}, 5, thinned(light.near, 0.7));
        const QColor wood = mix(light.far, light.near, 0.62);
        paintWoodedRidge(canvas, {880, 30, -170, 4}, 62, wood, mix(wood, cloud, 0.2));
        paintWoodedRidge(canvas, {945, 24, 170, 9}, 135, light.near, light.near);
    };
}

Drawing alpineLake(const Light& light)
{
    return [=](Canvas& canvas) {
        // Darkness closes part of the gap that is left to the near colour, so the share cannot
        // pass 1. A shade of 0.2 stays 0.2 by day and becomes 0.64 at night.
        const auto grass = [&](double shade) {
            return mix(mix(0xC2BE62, light.lit, 0.25), light.near,
                       shade + 0.55 * light.darkness * (1 - shade));
        };
        const QPointF lake(canvas.across(0.56), 735);
        // The cap keeps the lake from outgrowing its fixed height on a wide canvas.
        const double radius = std::min(canvas.across(0.36), 380.0);
        paintSky(canvas, light, 520);
        paintSun(canvas, light, lake.x() - 60, 40);
        paintRanges(canvas, light, 480, 550, 3);
        paintRidge(canvas, {590, 40, 90, 21, 2}, grass(0.2), grass(0.5));
        paintRidge(canvas, {630, 26, -70, 33, 2}, grass(0), grass(0.36));

        canvas.glow(lake, radius * 1.9, 230, thinned(light.near, 0.6));
        // The shore is a larger oval set 3 lower, so its rim shows 8 high behind the water and 14
        // in front.
        canvas.oval(lake + QPointF(0, 3), radius + 18, 97, mix(light.lit, grass(0.3), 0.55));
        // The sky's colours in reverse order, horizon at the far shore and zenith at the near one,
        // as a reflection has them. The glitter lies 60 left of the centre, straight below the
        // sun.
        canvas.oval(lake, radius, 86, fade(650, 820, {light.horizon, light.sky, light.zenith}));
        paintGlitter(canvas, lake - QPointF(60, 66), 110, thinned(light.sun, 0.8));

        // Kept as a value because the grass and the stag take their footing from the same ridge;
        // they would float or sink if its numbers differed.
        const Ridge meadow{885, 26, 110, 5, 2};
        paintRidge(canvas, meadow, grass(0.55), grass(0.95));
        for (int blade = 0; blade < canvas.width(); ++blade) {
            const double x = canvas.random(0, canvas.width());
            const QPointF root(x, meadow.heightAt(canvas, x) + canvas.random(4, 170));
            const QPointF tip = root + QPointF{canvas.random(-4, 14), canvas.random(-30, -10)};
            canvas.stroke(arc(root, {root.x(), tip.y()}, tip), 1.5, grass(canvas.random(0.4, 0.9)));
        }
        const double deer = lake.x() - radius * 0.62;
        // The box is centred on the stag's place and ends 22 below the meadow's edge there, which
        // sets it into the grass.
        canvas.figure("sambar", {deer - 95, meadow.heightAt(canvas, deer) - 168, 190, 190});
    };
}

Drawing cloudForest(const Light& light)
{
    return [=](Canvas& canvas) {
        canvas.box(canvas.bounds(), fade(0, 1000, {light.sky, light.horizon, light.far}));
        canvas.glow({canvas.across(0.6), 260}, 700, 600, light.sun);
        // From the farthest layer to the nearest, the trunks grow from a base girth of 14 through
        // 25 and 58 to 113, their mean gap from 120 to 495, and the share of the near colour from
        // 0.05 to 0.77.
        for (int layer = 0; layer < 4; ++layer) {
            const QColor color = mix(mix(light.far, light.horizon, 0.45), light.near, 0.05 + 0.24 * layer);
            const double gap = 120 + 125 * layer;
            for (double x = 30 + 45 * layer; x < canvas.width() + 40; x += gap * canvas.random(0.75, 1.25))
                paintTrunk(canvas, x, (14 + 11 * layer * layer) * canvas.random(0.8, 1.2), color,
                           light.horizon);
            // Hides the feet of this layer's trunks, so it has to follow them. The mist then pales
            // the whole layer before the next is painted; the nearest one gets none.
            paintRidge(canvas, {760.0 + 52 * layer, 18, 0, layer, 4}, color, mix(color, light.near, 0.3));
            if (layer < 3)
                paintMist(canvas, 720 + 50 * layer, thinned(light.horizon, 0.5));
        }
        for (int ray = 0; ray < 7; ++ray) {
            const double x = canvas.across(0.62) + ray * 46;
            // The rays start 46 apart at the top and land 141 apart, so they fan out. The first
            // falls 720 to the left, the last 150.
            const double foot = x - 720 + ray * 95;
            canvas.polygon(
                QPolygonF({{x, 0}, {x + 16, 0}, {foot + canvas.random(40, 110), 950}, {foot, 950}}),
                fade(0, 950, {thinned(light.sun, 0.3), thinned(light.sun, 0)}));
        }
        paintPerson(canvas, {canvas.across(0.6), 922}, 0.85, 0xD9482F, light.near);
        paintRidge(canvas, {965, 22, 0, 77, 6}, light.near, light.near);
    };
}

Drawing forestRailway(const Light& light)
{
    return [=](Canvas& canvas) {
        constexpr double track = 700;
        paintSky(canvas, light, 480);
        paintSun(canvas, light, canvas.across(0.72));
        paintRanges(canvas, light, 440, 510, 2);
        // Mist goes down before each ridge, so it lies behind that ridge and over the one before.
        for (int layer = 0; layer < 3; ++layer) {
            const QColor wood = mix(light.far, light.near, 0.12 + 0.2 * layer);
            paintMist(canvas, 550 + 110 * layer, thinned(light.horizon, 0.6));
            paintWoodedRidge(canvas, {590.0 + 115 * layer, 40, layer % 2 ? -150.0 : 130.0, 40 + layer},
                             50 + 26 * layer, wood, mix(wood, light.horizon, 0.45));
        }
        // Half the length is taken off, so the train's middle is at 0.14 of the width at time 0
        // and moves on by 0.09 per second. The box ends exactly at the track's height.
        canvas.figure("train", {canvas.across(0.14) + canvas.time() * canvas.across(0.09) - 400, track - 100,
                                800, 100});
        // Painted after the train, so the deck runs in front of its lower edge. The mist and the
        // last ridge then cover the trestle's feet.
        paintTrestle(canvas, track, mix(light.near, 0x4A2A1C, 0.5));
        paintMist(canvas, 930, thinned(light.horizon, 0.55));
        paintWoodedRidge(canvas, {1000, 26, 60, 8}, 170, light.near, light.near);
    };
}

Drawing teaTerraces(const Light& light)
{
    return [=](Canvas& canvas) {
        paintSky(canvas, light, 480);
        paintSun(canvas, light, canvas.across(0.74), 46);
        paintRanges(canvas, light, 450, 540, 3);
        paintWoodedRidge(canvas, {585, 24, -60, 12}, 44, mix(light.far, light.near, 0.4), light.far);
        paintTeaHill(canvas, {615, 42, 110, 3, 1}, 17, mix(0xB4CF78, light.horizon, 0.3),
                     mix(0x2F6B4A, light.far, 0.45));
        paintMist(canvas, 690, thinned(light.horizon, 0.45));

        const Ridge slope{715, 48, -130, 7, 1};
        paintTeaHill(canvas, slope, 31, mix(0xA5C957, light.lit, 0.15), 0x24583C);
        const Ridge front{860, 36, 120, 14, 1};
        const std::pair<double, QColor> pickers[]{{0.3, 0xD9553B}, {0.46, 0xF1E3C0}, {0.68, 0x3C6FA5}};
        for (const auto& [share, clothes] : pickers) {
            // The feet are 32 below the crest of the front hill, which is painted after the
            // pickers and so hides their legs. Painted the other way round, they would stand on
            // top of the bushes.
            const QPointF feet(canvas.across(share), front.heightAt(canvas, canvas.across(share)) + 32);
            paintPerson(canvas, feet, 1.35, clothes, 0xC98F68);
            canvas.box({feet.x() + 13, feet.y() - 96, 28, 42}, 0xB98A48, 7);
            canvas.polygon(
                QPolygonF({feet + QPointF(-31, -122), feet + QPointF(0, -146), feet + QPointF(31, -124)}),
                0xF2D58E);
        }
        paintTeaHill(canvas, front, 58, 0x7DB045, light.near);
        paintFlock(canvas, {canvas.across(0.3), 400}, 4, thinned(light.near, 0.55));
    };
}

} // namespace quillo::sample
