#pragma once

#include "sample/art/Canvas.h"
#include "sample/art/Light.h"

/// The pieces from which outdoor scenes are put together, back to front.
namespace quillo::sample {

/// Smooth noise between about -1 and 1, with one hill to the unit and finer detail for each octave.
double noise(double x, int seed, int octaves = 5);

struct Ridge {
    double level = 600;
    double relief = 60;
    double tilt = 0; ///< How much lower its right end lies than its left.
    int seed = 0;
    int octaves = 5;

    double heightAt(const Canvas& canvas, double x) const;
    /// Down to the canvas's lower edge.
    QPolygonF outline(const Canvas& canvas) const;
};

void paintSky(Canvas& canvas, const Light& light, double horizon = 620);
void paintStars(Canvas& canvas, int count, double brightness = 1);
/// The sun, or at night the moon, among thin clouds.
void paintSun(Canvas& canvas, const Light& light, double x, double radius = 52);
void paintRidge(Canvas& canvas, const Ridge& ridge, const QColor& crest, const QColor& foot);
/// Ridges that pale with distance, from one level to another.
void paintRanges(Canvas& canvas, const Light& light, double farLevel, double nearLevel, int count);
/// A rock pyramid, lit from the left.
void paintPeak(Canvas& canvas, const Light& light, QPointF summit, double rise, double nearness);
void paintMist(Canvas& canvas, double level, const QColor& color);
void paintCloudBank(Canvas& canvas, double level, double puff, const QColor& top, const QColor& bottom);
void paintFir(Canvas& canvas, QPointF foot, double height, const QColor& color);
void paintWoodedRidge(Canvas& canvas, const Ridge& ridge, double treeHeight, const QColor& crest,
                      const QColor& foot);
void paintFlock(Canvas& canvas, QPointF centre, int count, const QColor& color);
/// Streaks of light on water, narrow at the top and spreading downwards.
void paintGlitter(Canvas& canvas, QPointF top, double depth, const QColor& color);
/// A figure 100 high, standing on the point.
void paintPerson(Canvas& canvas, QPointF feet, double scale, const QColor& clothes, const QColor& head);

} // namespace quillo::sample
