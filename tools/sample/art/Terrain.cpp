/*
 * Builds outdoor scenery from repeatable value noise and from random draws taken from the canvas.
 * Noise gives a ridge its height at a given x, and that height both shapes the filled outline and
 * roots the trees planted along it, so ground and trees agree. Broken or tiered edges are made as
 * open lines from one shared point, then joined into a closed face. Shapes go over what the canvas
 * already holds, so the order of calls decides what hides what.
 */
#include "sample/art/Terrain.h"

namespace quillo::sample {

namespace {

// Unsigned arithmetic wraps, so negative cells hash as well as positive ones. The low 16 bits, 0
// to 65535, become a value from -1 to just under 1.
double lattice(int x, int seed)
{
    quint32 hash = quint32(x) * 374761393U + quint32(seed) * 668265263U;
    hash = (hash ^ hash >> 13) * 1274126177U;
    return ((hash ^ hash >> 16) & 0xFFFF) / 32768.0 - 1;
}

/// A line broken again and again at its middles, as rock is.
QPolygonF jagged(Canvas& canvas, QPointF from, QPointF to, double roughness, int depth = 5)
{
    // Each level doubles the points: depth 5 gives 32 segments of two points, 64 in all, with
    // inner joints stored twice. paintPeak indexes into that list, so it relies on this depth.
    if (depth == 0)
        return QPolygonF{from, to};
    const QPointF step = to - from;
    // The middle moves at right angles to the segment by a share of its length: at roughness 0.1,
    // a segment 200 long shifts by up to 20.
    const QPointF middle =
        from + step / 2 + QPointF(-step.y(), step.x()) * canvas.random(-roughness, roughness);
    // A named first half fixes the order of the random draws; as operands of one + the halves
    // could run in either order.
    const QPolygonF first = jagged(canvas, from, middle, roughness * 1.18, depth - 1);
    return first + jagged(canvas, middle, to, roughness * 1.18, depth - 1);
}

// Both lines must start at the same point: the result runs up the left one to it and down the
// right one. Left is taken by value, so the caller's line stays as it was.
QPolygonF between(QPolygonF left, const QPolygonF& right)
{
    std::ranges::reverse(left);
    return left + right;
}

} // namespace

double noise(double x, int seed, int octaves)
{
    double sum = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const double position = x * (1 << octave);
        const int cell = int(std::floor(position));
        const double t = position - cell;
        const int row = seed * 16 + octave;
        // The smoothstep weight flattens the curve at lattice points, so cells meet without a
        // kink. For x = 2.25, octave 1 looks at 4.5: cell 4, t = 0.5, halfway between two lattice
        // values, scaled by 0.44.
        sum += std::lerp(lattice(cell, row), lattice(cell + 1, row), t * t * (3 - 2 * t)) *
               std::pow(0.44, octave);
    }
    return sum;
}

double Ridge::heightAt(const Canvas& canvas, double x) const
{
    // y grows downwards. A tilt of -440 adds 220 at the left edge and takes off 220 at the right,
    // so the ridge climbs to the right.
    return level + tilt * (x / canvas.width() - 0.5) + relief * noise(x / 340, seed, octaves);
}

QPolygonF Ridge::outline(const Canvas& canvas) const
{
    QPolygonF corners{QPointF(canvas.width() + 8, Canvas::height), QPointF(-8, Canvas::height)};
    for (double x = -8; x < canvas.width() + 12; x += 4)
        corners << QPointF(x, heightAt(canvas, x));
    return corners;
}

void paintSky(Canvas& canvas, const Light& light, double horizon)
{
    canvas.box(canvas.bounds(), fade(0, horizon, {light.zenith, light.sky, light.horizon}));
    paintStars(canvas, 420, light.darkness * light.darkness);
}

void paintStars(Canvas& canvas, int count, double brightness)
{
    for (int index = 0; index < count * canvas.width() / 1000; ++index) {
        const QPointF star{canvas.random(0, canvas.width()), canvas.random(0, Canvas::height)};
        // The seventh power keeps big stars rare: a draw of 0.9 gives about 0.48, and it takes
        // about 0.95 to earn the glow below.
        const double size = std::pow(canvas.random(0, 1), 7);
        canvas.disc(star, 0.7 + 1.8 * size, thinned(0xFFF8E8, brightness * canvas.random(0.3 + size, 1)));
        if (size > 0.7)
            canvas.glow(star, 14, 14, thinned(0xCFE0FF, 0.5 * brightness));
    }
}

void paintSun(Canvas& canvas, const Light& light, double x, double radius)
{
    const QPointF centre(x, light.sunHeight);
    canvas.glow(centre, 620, 480, thinned(light.sun, 0.6 - 0.35 * light.darkness));
    canvas.disc(centre, radius * 1.45, thinned(light.sun, 0.14));
    canvas.disc(centre, radius, light.sun);
    for (int index = 0; index < 12; ++index) {
        const QPointF cloud{canvas.random(0, canvas.width()), canvas.random(290, 520)};
        const double length = canvas.random(180, 420);
        canvas.glow(cloud, length, length / 18,
                    thinned(mix(light.lit, light.sun, 0.5), 0.7 - 0.5 * light.darkness));
    }
}

void paintRidge(Canvas& canvas, const Ridge& ridge, const QColor& crest, const QColor& foot)
{
    canvas.polygon(ridge.outline(canvas),
                   fade(ridge.level - ridge.relief, ridge.level + ridge.relief + 110, {crest, foot}));
}

void paintRanges(Canvas& canvas, const Light& light, double farLevel, double nearLevel, int count)
{
    for (int index = 0; index < count; ++index) {
        // Count must be at least 2, since the divisor is count - 1. The first ridge lies at
        // farLevel and the last at nearLevel.
        const double level = std::lerp(farLevel, nearLevel, index / (count - 1.0));
        const QColor crest =
            index == 0 ? mix(light.far, light.horizon, 0.4) : mix(light.far, light.near, 0.16 * (index - 1));
        paintRidge(canvas, {.level = level, .relief = 52, .seed = int(level)}, crest,
                   mix(crest, light.horizon, 0.5));
    }
}

void paintPeak(Canvas& canvas, const Light& light, QPointF summit, double rise, double nearness)
{
    const QColor shade = mix(light.far, light.near, nearness);
    const QColor haze = mix(light.far, light.horizon, 0.35);
    const Ink shaded = fade(summit.y(), summit.y() + rise, {shade, mix(shade, haze, 0.25), haze});
    const Ink sunny = fade(summit.y(), summit.y() + rise, {light.lit, mix(light.lit, shade, 0.5), haze});

    // All three lines leave the summit. The sunny face reuses the left edge of the shaded pyramid,
    // so the two line up exactly along it.
    const QPolygonF left = jagged(canvas, summit, summit + QPointF(-1.3, 1) * rise, 0.075);
    const QPolygonF right = jagged(canvas, summit, summit + QPointF(1.4, 1) * rise, 0.075);
    const QPolygonF spine = jagged(canvas, summit, summit + QPointF(0.1, 1) * rise, 0.17);
    canvas.polygon(between(left, right), shaded);
    canvas.polygon(between(left, spine), sunny);

    // Gullies run down the sunny face, and ribs catch the light on the other.
    for (int index = 0; index < 9; ++index) {
        // Indexes 0, 3 and 6 are ribs on the right edge, the other six gullies on the left. The
        // last starts at point 36 of 64, a little over halfway down.
        const bool isGully = index % 3 != 0;
        const QPointF start = (isGully ? left : right)[4 + index * 4] + QPointF(0, 6);
        const QPointF end = start + QPointF(canvas.random(-0.12, 0.12), canvas.random(0.25, 0.45)) * rise;
        const QPolygonF edge = jagged(canvas, start, end, 0.14, 3);
        const QPolygonF otherEdge =
            jagged(canvas, start, end + QPointF(isGully ? 0.13 : -0.1, 0) * rise, 0.14, 3);
        const QColor color = isGully ? shade : light.lit;
        canvas.polygon(between(edge, otherEdge),
                       fade(start.y(), end.y(), {thinned(color, isGully ? 0.75 : 0.3), thinned(color, 0)}));
    }
}

void paintMist(Canvas& canvas, double level, const QColor& color)
{
    for (double x = 0; x < canvas.width() + 200; x += 230) {
        const double drift = 9 * canvas.time();
        canvas.glow({x - drift, level + canvas.random(-26, 26)}, 420, canvas.random(45, 85), color);
    }
}

void paintCloudBank(Canvas& canvas, double level, double puff, const QColor& top, const QColor& bottom)
{
    QPainterPath bank;
    // With the odd-even rule, overlapping puffs would cut holes in one another.
    bank.setFillRule(Qt::WindingFill);
    for (double x = -puff; x < canvas.width() + puff; x += puff * canvas.random(0.5, 1.1)) {
        const double radius = puff * canvas.random(0.5, 1.25);
        const double y = level + puff * noise(x / (7 * puff), int(level), 2);
        bank.addEllipse({x, y + radius / 2}, radius * 1.45, radius * 0.85);
    }
    bank.addRect(0, level + puff * 0.8, canvas.width(), Canvas::height);
    canvas.fillPath(bank, fade(level - puff, level + 2.2 * puff, {top, bottom}));
}

void paintFir(Canvas& canvas, QPointF foot, double height, const QColor& color)
{
    const int tiers = std::clamp(int(height / 13), 4, 22);
    QPolygonF sides[2];
    for (const int side : {0, 1}) {
        sides[side] << foot - QPointF(0, height);
        const double outwards = side ? height : -height;
        for (int tier = 1; tier <= tiers; ++tier) {
            // Each tier adds a branch tip, then a notch nearer the trunk. At height 130 there are
            // 10 tiers; tier 5 has down = 0.45 and reaches 0.105 of the height before the random
            // factor.
            const double down = 0.9 * tier / tiers;
            const double reach = (0.015 + 0.2 * down) * canvas.random(0.7, 1.15);
            const double y = foot.y() - height * (1 - down);
            sides[side] << QPointF(foot.x() + outwards * reach, y + height * 0.012)
                        << QPointF(foot.x() + outwards * (tier == tiers ? 0.014 : reach * 0.36),
                                   y - height * 0.006);
        }
        sides[side] << foot + QPointF(outwards * 0.016, height * 0.1);
    }
    canvas.polygon(between(sides[0], sides[1]), color);
}

void paintWoodedRidge(Canvas& canvas, const Ridge& ridge, double treeHeight, const QColor& crest,
                      const QColor& foot)
{
    // Trees go first, rooted 0.18 of treeHeight below the crest line, so that the ridge painted
    // afterwards buries their feet.
    for (double x = 0; x < canvas.width(); x += treeHeight * canvas.random(0.1, 0.3)) {
        const double vigour = 0.75 + 0.4 * noise(x / 130, ridge.seed + 1, 2);
        const QPointF root(x, ridge.heightAt(canvas, x) + treeHeight * 0.18);
        paintFir(canvas, root, treeHeight * vigour * canvas.random(0.7, 1.2), crest);
    }
    const double top = ridge.level + std::abs(ridge.tilt) / 4;
    canvas.polygon(ridge.outline(canvas), fade(top, top + 190, {crest, foot}));
}

void paintFlock(Canvas& canvas, QPointF centre, int count, const QColor& color)
{
    QPainterPath wings({-14, -4});
    wings.quadTo(-5, -8, 0, 0);
    wings.quadTo(6, -9, 15, -6);
    wings.quadTo(6, -5, 0, 4);
    wings.quadTo(-5, -4, -14, -4);
    for (int index = 0; index < count; ++index) {
        const QPointF offset{index * 34 - 12 * canvas.time(), index * -9 + canvas.random(-30, 30)};
        const double size = canvas.random(0.6, 1.2);
        canvas.at(centre + offset, size, canvas.random(-18, 12), [&] { canvas.fillPath(wings, color); });
    }
}

void paintGlitter(Canvas& canvas, QPointF top, double depth, const QColor& color)
{
    for (int index = 0; index < 70; ++index) {
        const double down = std::pow(canvas.random(0, 1), 1.5);
        const double x = top.x() + canvas.random(-1, 1) * (40 + 110 * down);
        // Shimmer swings between 0.3 and 1, with the index as its phase so that the streaks do not
        // pulse together.
        const double shimmer = 0.65 + 0.35 * std::sin(2 * canvas.time() + index);
        canvas.oval({x, top.y() + depth * down}, canvas.random(14, 55) * shimmer, 1 + 1.8 * down,
                    thinned(color, shimmer * (1 - 0.7 * down)));
    }
}

void paintPerson(Canvas& canvas, QPointF feet, double scale, const QColor& clothes, const QColor& head)
{
    const double stride = canvas.random(4, 10);
    canvas.at(feet, scale, 0, [&] {
        canvas.line({-4, -42}, {-stride, -3}, 7, head);
        canvas.line({4, -42}, {stride, -3}, 7, head);
        // The hem at -36 hangs below the leg tops at -42, so the coat must follow the legs to
        // cover them.
        QPainterPath coat({-13, -36});
        coat.cubicTo(-16, -74, -12, -82, 0, -82);
        coat.cubicTo(12, -82, 16, -74, 13, -36);
        canvas.fillPath(coat, clothes);
        canvas.oval({0, -91}, 7.5, 8.5, head);
    });
}

} // namespace quillo::sample
