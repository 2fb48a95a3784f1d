/*
 * Paints decorative scenes from a few repeated shapes: a framed figure, a blossoming branch, a tea
 * table and a wall of tiles. Each public function returns a drawing that keeps copies of its
 * arguments until it gets a canvas. Petals and blossoms are drawn around the origin, and the
 * canvas turns and places them. Within a scene, later shapes cover earlier ones.
 */
#include "sample/art/StillLifes.h"

namespace quillo::sample {

namespace {

/// Pointing up from the origin.
QPainterPath petal(double length, double width)
{
    // An empty path starts at the origin, so the petal's base is there and its tip is length
    // above. The curves stay inside their control points: each side bulges to about 0.64 of width.
    QPainterPath path;
    path.cubicTo(-width, -length * 0.45, -width * 0.7, -length * 0.85, 0, -length);
    path.cubicTo(width * 0.7, -length * 0.85, width, -length * 0.45, 0, 0);
    return path;
}

// The turn is a share of the step between two shapes, not an angle. With a count of 4, a turn of
// 0.5 puts them on the diagonals, at 45 degrees and so on.
void paintRosette(Canvas& canvas, int count, const QPainterPath& shape, const Ink& ink, double turn = 0)
{
    for (int index = 0; index < count; ++index) {
        canvas.at({}, 1, (index + turn) * 360 / count, [&] {
            canvas.fillPath(shape, ink);
            canvas.stroke(shape, 1.6, thinned(0xFFFBEE, 0.8));
        });
    }
}

void paintBlossom(Canvas& canvas, QPointF centre)
{
    const QColor pink = mix(0xFFF4EE, 0xEE8C9C, canvas.random(0, 1));
    const double size = canvas.random(0.6, 1.2);
    // Five petals repeat every 72 degrees, so a turn up to that covers every position.
    canvas.at(centre, size, canvas.random(0, 72), [&] {
        for (int index = 0; index < 5; ++index)
            canvas.disc(QLineF::fromPolar(11, index * 72).p2(), 9, pink);
        canvas.disc({}, 6, 0xD0506A);
        canvas.disc({}, 2.5, 0xFFE08A);
    });
}

// Draws one limb and calls itself for two shorter ones at its end, one bent to each side, until
// forks reaches 0. The width falls with the square of forks, from 18.5 at 4 to 2.5 at 0. Buds are
// collected, not painted, so that the caller can lay the blossoms over all the wood.
void paintBough(Canvas& canvas, QPointF from, double angle, double length, int forks, QPolygonF& buds)
{
    const QPointF to = from + QLineF::fromPolar(length, angle).p2();
    canvas.stroke(arc(from, (from + to) / 2 + QPointF(0, 14), to), 2.5 + forks * forks, 0x4A352E);
    // The thick limbs stay bare. A bough started with 4 forks has 28 thinner limbs and adds 56
    // buds.
    if (forks < 3)
        buds << to << (from + to) / 2 + QPointF(canvas.random(-14, 14), 6);
    for (int fork = 0; forks > 0 && fork < 2; ++fork)
        paintBough(canvas, to, angle + (fork ? 1 : -1) * canvas.random(10, 42), length * 0.72, forks - 1,
                   buds);
}

} // namespace

Drawing portrait(const QString& figure, const QColor& ground)
{
    return [=](Canvas& canvas) {
        const double size = std::min(canvas.across(0.98), 860.0);
        const QPointF centre(canvas.across(0.5), 500);
        canvas.box(canvas.bounds(), fade(0, 1000, {mix(ground, Qt::white, 0.2), ground}));
        canvas.disc(centre, size * 0.43, thinned(0xFFFBEE, 0.5));
        canvas.figure(figure, {centre - QPointF(size, size) / 2, QSizeF(size, size)});
    };
}

Drawing blossomBranch()
{
    return [](Canvas& canvas) {
        const QPointF perch(canvas.across(0.46), 675);
        canvas.box(canvas.bounds(), fade(0, 1000, {0xF7EBD2, 0xF2DDBE, 0xA9C6B4}));
        canvas.disc(perch + QPointF(20, -110), 245, fade(320, 810, {0xF3B088, thinned(0xF3B088, 0.25)}));
        QPolygonF buds;
        // Angles run anticlockwise from the right, so 150 grows up and to the left from the right
        // edge, and 30 up and to the right from the left one.
        paintBough(canvas, {canvas.width() + 30, 600}, 150, 130, 4, buds);
        paintBough(canvas, {-30, 560}, 30, canvas.across(0.07), 3, buds);
        // The main branch ends at the perch, where the next bough starts and from which the bird's
        // box is measured; move the perch and all three follow.
        canvas.stroke(arc({-30, 790}, {perch.x() / 2, 690}, perch), 20, 0x4A352E);
        paintBough(canvas, perch, 4, 140, 4, buds);
        for (const QPointF& bud : std::as_const(buds))
            paintBlossom(canvas, bud);
        canvas.figure("blue-magpie", {perch - QPointF(250, 345), QSizeF(660, 660)});
    };
}

Drawing teaTable(const QColor& liquor, const QString& name)
{
    return [=](Canvas& canvas) {
        canvas.box(canvas.bounds(), fade(0, 700, {0xEFE6D2, 0xDDD0B4}));
        canvas.box({0, 640, canvas.width(), 360}, fade(640, 1000, {0x6A4630, 0x3C261C}));
        canvas.translate(canvas.across(0.5), 0);
        canvas.disc({-70, 380}, 290, thinned(liquor, 0.3));
        canvas.column({335, 80}, name, {Face::SerifBold, 70, 0x3C261C, 14});
        canvas.glow({-100, 715}, 380, 70, thinned(Qt::black, 0.8));
        canvas.figure("teapot", {-420, 200, 620, 620});

        // Adds to the first shift, so the origin is now the middle of the cup's rim, 170 right of
        // the canvas's centre.
        canvas.translate(170, 740);
        canvas.oval({0, 160}, 190, 42, 0x2A1A14);
        QPainterPath cup({-170, 0});
        cup.cubicTo(-160, 110, -100, 150, -56, 166);
        cup.quadTo(0, 180, 56, 166);
        cup.cubicTo(100, 150, 160, 110, 170, 0);
        canvas.fillPath(cup, fade(0, 170, {0xFFFDF6, 0xC9D2CC}));
        canvas.stroke(arc({-158, 48}, {0, 128}, {158, 48}), 5, 0x3C6A9A);
        // Covers the straight upper edge of the cup's body. The smaller ovals inside it leave a
        // white rim, and the tea lies 9 lower to give the cup depth.
        canvas.oval({}, 170, 56, 0xFFFFFF);
        canvas.oval({}, 162, 50, 0xE6E6DC);
        canvas.oval({0, 9}, 146, 40, fade(-30, 50, {liquor.darker(118), liquor.lighter(112)}));
        for (const double x : {-50, 5, 60}) {
            QPainterPath steam({x, -20});
            steam.cubicTo(x - 60, -110, x + 60, -170, x, -290);
            canvas.stroke(
                steam, 13,
                fade(-290, -20, {thinned(0xFFFFFF, 0), thinned(0xFFFFFF, 0.55), thinned(0xFFFFFF, 0)}));
        }
    };
}

Drawing tiles(int petals, const QColor& ground, const QColor& flower, const QColor& leaf)
{
    const auto paintTile = [=](Canvas& canvas) {
        constexpr QColor ochre = rgb(0xEDBB4F);
        canvas.box({-99, -99, 198, 198}, fade(-99, 99, {ground.lighter(106), ground}), 4);
        // Cuts the motifs that reach past the tile's edge, above all the corner rosettes, of which
        // about a quarter remains on each tile.
        canvas.setClipRect(QRectF(-99, -99, 198, 198), Qt::IntersectClip);
        paintRosette(canvas, 4, petal(104, 26), leaf, 0.5);
        canvas.disc({}, 72, thinned(0xFFFBEE, 0.35));
        // The width is divided by the number of petals, so that many narrow ones fill the same
        // ring: 8 petals get 31.25 each. The inner ring is turned by half a step to sit between
        // them.
        paintRosette(canvas, petals, petal(76, 250.0 / petals),
                     fade(-76, 0, {flower, mix(flower, Qt::white, 0.6)}));
        paintRosette(canvas, petals, petal(44, 140.0 / petals), flower.darker(125), 0.5);
        canvas.disc({}, 12, ochre);
        for (const QPointF corner : {QPointF(-100, -100), {100, -100}, {-100, 100}, {100, 100}}) {
            // The corners are 200 apart and the tiles 480 at a scale of 2.4, which is also 200.
            // Four neighbours therefore share each corner point, and their quarters join into one
            // rosette.
            canvas.at(corner, 1, 0, [&] {
                paintRosette(canvas, 8, petal(36, 15), ochre);
                paintRosette(canvas, 4, petal(78, 13), leaf);
            });
        }
    };
    return [=](Canvas& canvas) {
        canvas.box(canvas.bounds(), 0xE4DAC4);
        for (int tile = 0; tile < 15; ++tile) {
            // Five columns of three, counted down each column and centred on the canvas. A tile is
            // 198 times 2.4, or 475.2, wide, which leaves a joint of 4.8.
            const QPointF centre(canvas.across(0.5) + (tile / 3 - 2) * 480, 500 + (tile % 3 - 1) * 480);
            canvas.at(centre, 2.4, 0, [&] { paintTile(canvas); });
        }
    };
}

} // namespace quillo::sample
