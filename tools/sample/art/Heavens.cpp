/*
 * Makes drawings of the night sky: the Milky Way over a camp, charts of constellations, and the
 * moon at a given phase. Each function returns a closure that holds copies of what it needs, so
 * nothing is painted until a Canvas runs it. The charts and the moon share the dial of
 * paintDial(), whose centre lies at half the width and 455 down. Later shapes cover earlier ones,
 * so the order of painting is the order of depth.
 */
#include "sample/art/Heavens.h"

#include <QtMath>

namespace quillo::sample {

namespace {

constexpr QColor gold = rgb(0xE9CF94);

struct Star {
    // Right ascension, in which 24 hours make a full turn.
    double hours;
    // Degrees north of the celestial equator, negative to the south.
    double declination;
    // The lower the number, the brighter the star.
    double magnitude;
    // The label beside the star; stars without one are drawn unlabelled.
    QString name;
};

struct Chart {
    QString name;
    QList<Star> stars;
    // Each list is one unbroken line through indexes of stars. An index may return: {6, 5, 4, 3,
    // 2, 1, 0, 3} closes a loop at star 3.
    QList<QList<int>> lines;
};

// The enumerator's value is the index, so the charts must stand in the order in which
// Constellation declares them.
Chart chartOf(Constellation constellation)
{
    // clang-format off
    static const Chart charts[]{
        {"北斗七星",
         {{11.062, 61.75, 1.8, "天樞"}, {11.031, 56.38, 2.4, "天璇"}, {11.897, 53.69, 2.4}, {12.257, 57.03, 3.3},
          {12.900, 55.96, 1.8}, {13.399, 54.93, 2.2, "開陽"}, {13.792, 49.31, 1.9, "搖光"}},
         {{6, 5, 4, 3, 2, 1, 0, 3}}},
        {"天蠍座",
         {{16.091, -19.81, 2.6}, {16.006, -22.62, 2.3}, {15.981, -26.11, 2.9}, {16.353, -25.59, 2.9},
          {16.490, -26.43, 1.0, "心宿二"}, {16.598, -28.22, 2.8}, {16.836, -34.29, 2.3}, {16.865, -38.05, 3.0},
          {16.910, -42.36, 3.6}, {17.203, -43.24, 3.3}, {17.622, -43.00, 1.9}, {17.793, -40.13, 3.0},
          {17.708, -39.03, 2.4}, {17.560, -37.10, 1.6, "尾宿八"}},
         {{0, 1, 2}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}},
        {"仙后座",
         {{0.153, 59.15, 2.3, "王良一"}, {0.675, 56.54, 2.2, "王良四"}, {0.945, 60.72, 2.2}, {1.430, 60.24, 2.7},
          {1.907, 63.67, 3.4}},
         {{0, 1, 2, 3, 4}}},
        {"獵戶座",
         {{5.919, 7.41, 0.5, "參宿四"}, {5.586, 9.93, 3.4}, {5.419, 6.35, 1.6}, {5.533, -0.30, 2.2},
          {5.604, -1.20, 1.7}, {5.679, -1.94, 1.8}, {5.796, -9.67, 2.1}, {5.242, -8.20, 0.1, "參宿七"}},
         {{0, 1, 2, 3, 4, 5, 0}, {5, 6, 7, 3}}},
    };
    // clang-format on
    return charts[int(constellation)];
}

/// The stars as seen when looking at their middle, fitted into a square of this size about the origin.
QPolygonF project(const QList<Star>& stars, double size)
{
    double meridian = 0;
    double parallel = 0;
    for (const Star& star : stars) {
        // A plain mean, so the stars of a chart must not lie on both sides of 0 hours: 23.9 and
        // 0.1 would average 12.
        meridian += star.hours / double(stars.size());
        parallel += qDegreesToRadians(star.declination) / double(stars.size());
    }
    QPolygonF points;
    for (const Star& star : stars) {
        const double east = (star.hours - meridian) / 24 * fullTurn;
        const double north = qDegreesToRadians(star.declination);
        // The view along the middle direction, projected straight onto a plane. East is negated
        // because it lies to the left when one looks up at the sky with north on top, and the
        // vertical is negated because y grows downwards.
        points << QPointF(-std::cos(north) * std::sin(east),
                          std::sin(parallel) * std::cos(north) * std::cos(east) -
                              std::cos(parallel) * std::sin(north));
    }
    const QRectF extent = points.boundingRect();
    // The diagonal of the extent becomes the size, so with 610 no star is more than 305 from the
    // centre, well inside the ticks. The stars must not all coincide, or the diagonal would be
    // zero.
    const double scale = size / std::hypot(extent.width(), extent.height());
    return QTransform::fromScale(scale, scale).map(points.translated(-extent.center()));
}

void paintDial(Canvas& canvas, const QString& caption)
{
    canvas.box(canvas.bounds(), fade(0, 1000, {0x0A1335, 0x1B3168}));
    paintStars(canvas, 380, 0.6);
    // 120 ticks of 3 degrees make the full turn. Every tenth, at each 30 degrees, is 23 long
    // instead of 8.
    for (int tick = 0; tick < 120; ++tick) {
        canvas.at({canvas.across(0.5), 455}, 1, tick * 3, [&] {
            canvas.line({0, 385}, {0, tick % 10 ? 377.0 : 362.0}, 1.6, thinned(gold, 0.65));
        });
    }
    QPainterPath ring;
    ring.addEllipse({canvas.across(0.5), 455}, 393, 393);
    canvas.stroke(ring, 1.6, thinned(gold, 0.65));
    canvas.text({0, 875, canvas.width(), 80}, caption, {Face::SerifBold, 46, gold, 14}, Qt::AlignCenter);
}

} // namespace

Drawing milkyWay()
{
    return [](Canvas& canvas) {
        canvas.box(canvas.bounds(), fade(0, 830, {0x070B26, 0x121C4C, 0x2C3873, 0x8A6C92}));
        // The sum of three random numbers crowds towards zero, which makes the band dense along
        // its middle and thin at its edges. The result stays within 1.5 times the spread.
        const auto scatter = [&](double spread) {
            return spread * (canvas.random(-1, 1) + canvas.random(-1, 1) + canvas.random(-1, 1)) / 2;
        };
        // Inside, x runs along the band and y across it, and the whole is turned to rise to the
        // right. All random numbers come from one sequence, so adding a call changes everything
        // scattered after it.
        canvas.at({canvas.across(0.52), 470}, 1, -52, [&] {
            canvas.glow({-100, 0}, 1200, 380, thinned(0x6F6FD0, 0.55));
            for (int cloud = 0; cloud < 90; ++cloud) {
                const QPointF centre{canvas.random(-600, 750), scatter(95)};
                const QColor color = mix(0xFFD2B0, 0x8FB0FF, (centre.x() + 350) / 800);
                canvas.glow(centre, canvas.random(90, 190), 115, thinned(color, 0.27));
            }
            // The dust goes over the clouds but under the stars. The noise bends its lane, while
            // the scatter blurs it.
            for (int dust = 0; dust < 130; ++dust) {
                const double along = canvas.random(-600, 600);
                canvas.glow({along, 44 * noise(along / 170, 3) + scatter(52)}, canvas.random(25, 70), 25,
                            thinned(0x1F1A50, 0.3));
            }
            for (int star = 0; star < 5000; ++star) {
                const QPointF centre{canvas.random(-700, 800), scatter(130)};
                canvas.disc(centre, 0.8, thinned(0xFFFFFF, canvas.random(0.15, 0.85)));
            }
        });
        paintStars(canvas, 700);
        // From here on the land is painted from back to front, each ridge hiding the foot of the
        // one behind it.
        paintRidge(canvas, {780, 60, 0, 18}, 0x272B5E, 0x3D3F78);
        paintWoodedRidge(canvas, {860, 34, -90, 6}, 58, 0x111738, 0x161D45);
        const Ridge camp{915, 10, 30, 2, 3};
        paintRidge(canvas, camp, night.near, night.near);

        const double x = canvas.across(0.76);
        // The tent and the person stand 8 units below the ridge line, so that no gap shows where
        // the ground slopes.
        canvas.at({x, camp.heightAt(canvas, x) + 8}, 1, 0, [&] {
            canvas.glow({0, -20}, 240, 130, thinned(0xFFA84A, 0.55));
            // The tent's top is at (0 + 2 * -150 + 0) / 4 = -75, which is where the fade begins.
            canvas.fillPath(arc({-72, 0}, {0, -150}, {72, 0}), fade(-75, 0, {0xF08A36, 0xFFC662}));
            canvas.fillPath(arc({-24, 0}, {0, -105}, {24, 0}), QColor(0xFFF1BE));
            paintPerson(canvas, {-125, 0}, 0.95, night.near, night.near);
        });
    };
}

Drawing starChart(Constellation constellation)
{
    return [chart = chartOf(constellation)](Canvas& canvas) {
        paintDial(canvas, chart.name);
        // The points keep the order of the stars, so one index serves for both here and in the
        // lines.
        const QPolygonF points = project(chart.stars, 610).translated(canvas.across(0.5), 455);
        for (const QList<int>& line : chart.lines) {
            for (qsizetype index = 1; index < line.size(); ++index)
                canvas.line(points[line[index - 1]], points[line[index]], 2.2, thinned(0xBBD0FF, 0.6));
        }
        for (qsizetype index = 0; index < points.size(); ++index) {
            // Brighter stars are larger: magnitude 0.1 gives a radius of 12.76 and 3.6 gives 4.36.
            // The radius would reach zero at about 5.4, so the charts need brighter stars than
            // that.
            const double radius = 13 - 2.4 * chart.stars[index].magnitude;
            canvas.glow(points[index], radius * 6, radius * 6, thinned(0xBBD0FF, 0.7));
            canvas.disc(points[index], radius, 0xFFFBEE);
            canvas.text({points[index] + QPointF(20, 0), QSizeF(120, 40)}, chart.stars[index].name,
                        {Face::Sans, 25, gold});
        }
    };
}

// The phase runs from 0, the new moon, through 0.5, the full moon, to 1.
Drawing moon(double phase, const QString& caption)
{
    return [=](Canvas& canvas) {
        constexpr double radius = 270;
        paintDial(canvas, caption);
        canvas.at({canvas.across(0.5), 455}, 1, 0, [&] {
            // The halo grows with the lit part, from an alpha of 0 at new moon to 0.6 at full
            // moon.
            canvas.glow({}, 520, 520, thinned(0xF4EBC8, 0.3 * (1 - std::cos(phase * fullTurn))));
            canvas.disc({}, radius, fade(-radius, radius, {0xFBF5DC, 0xE6DBB8}));
            // The rectangles are only a way to hold numbers: the corner is used as the centre of a
            // sea, and the width and height as its radii before the factor 0.85.
            const QRectF seas[]{{-90, -130, 85, 66}, {45, -115, 52, 50},   {95, -40, 60, 52},
                                {195, -75, 30, 36},  {-165, -20, 70, 105}, {-60, 90, 56, 44},
                                {160, 40, 36, 50}};
            for (const QRectF& sea : seas) {
                // Nine faint ovals, each shifted a little, give a soft edge. Where all overlap
                // they cover 1 - 0.94^9, about 43 percent.
                for (int patch = 0; patch < 9; ++patch)
                    canvas.oval(sea.topLeft() + QPointF{canvas.random(-20, 20), canvas.random(-20, 20)},
                                sea.width() * 0.85, sea.height() * 0.85, thinned(0x8C8C8C, 0.06));
            }
            for (int crater = 0; crater < 46; ++crater) {
                const QPointF centre =
                    QLineF::fromPolar(std::sqrt(canvas.random(0, 1)) * 245, crater * 137.5).p2();
                const double size = canvas.random(3, 14);
                canvas.disc(centre, size, thinned(0x8F866C, 0.25));
                // A lighter disc, smaller and shifted down to the right, leaves a dark rim at the
                // upper left.
                canvas.disc(centre + QPointF(1.5, 1.5), size * 0.75, thinned(0xFFFBEA, 0.45));
            }

            // The shadow lies between the limb and the terminator, on the left while the moon waxes.
            const double limb = phase < 0.5 ? -1 : 1;
            QPolygonF shadow;
            for (int step = 0; step < 180; ++step) {
                const double angle = step / 180.0 * fullTurn;
                // The first 90 points follow the limb from bottom to top, the others return along
                // the terminator, a half circle squeezed sideways. At phase 0 the factor is 1 and
                // the whole disc is dark; at 0.25 it is 0 and the terminator is straight; at 0.5
                // it is -1, so the way back retraces the limb and the shadow has no area.
                const double squeeze = step < 90 ? 1 : std::cos(phase * fullTurn);
                // One unit more than the disc, so that no bright edge shows around the shadow.
                shadow << QPointF(limb * std::sin(angle) * squeeze, std::cos(angle)) * (radius + 1);
            }
            canvas.polygon(shadow, thinned(0x14224F, 0.93));
        });
    };
}

} // namespace quillo::sample
