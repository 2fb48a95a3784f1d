/*
 * Lets drawings paint in units of their own, independent of the picture's size in pixels. render()
 * makes the image, scales a Canvas to it and runs the drawing; the shape, light and text methods
 * then work through QPainter in those units. inset() and at() change the state for a nested
 * drawing and put it back afterwards.
 */
#include "sample/art/Canvas.h"

#include <QSvgRenderer>

namespace quillo::sample {

namespace {

QImage makeGrain()
{
    QImage tile(256, 256, QImage::Format_ARGB32);
    QRandomGenerator random;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            // Pixels are black or white with an alpha of 0 to 8 out of 255, so the grain barely
            // tints what lies below.
            const int shade = random.bounded(2) * 255;
            tile.setPixel(x, y, qRgba(shade, shade, shade, random.bounded(9)));
        }
    }
    return tile.convertedTo(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QFont Type::font() const
{
    QFont font(face == Face::Serif || face == Face::SerifBold ? "Noto Serif CJK TC" : "Noto Sans CJK TC");
    font.setBold(face == Face::SerifBold || face == Face::SansBold);
    font.setPixelSize(size);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    // Hinting would fit glyphs to the pixel grid and so change their proportions from one picture
    // size to another.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// A picture of 1400 by 560 pixels gives a width of 1000 * 1400 / 560 = 2500 units and a scale of
// 0.56.
Canvas::Canvas(QImage& image, double time)
    : QPainter(&image)
    , _width(height * image.width() / image.height())
    , _time(time)
{
    setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
    scale(image.height() / height, image.height() / height);
}

QImage Canvas::render(const Drawing& drawing, QSize size, double time)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Canvas canvas(image, time);
    drawing(canvas);
    // The painter has to let go of the image before it is returned.
    canvas.end();
    return image;
}

double Canvas::random(double low, double high)
{
    return std::lerp(low, high, _random.generateDouble());
}

// The inner drawing gets its own width and a fresh random sequence, so it looks the same as on a
// canvas of its own; the outer sequence then goes on where it stopped. A box of 300 by 400 gives a
// width of 750 at scale 0.4.
void Canvas::inset(const QRectF& box, const Drawing& drawing)
{
    const double outerWidth = std::exchange(_width, height * box.width() / box.height());
    const QRandomGenerator outerRandom = std::exchange(_random, QRandomGenerator());
    at(box.topLeft(), box.height() / height, 0, [&] {
        setClipRect(bounds(), Qt::IntersectClip);
        drawing(*this);
    });
    _width = outerWidth;
    _random = outerRandom;
}

void Canvas::at(QPointF origin, double scale, double degrees, const std::function<void()>& paint)
{
    save();
    translate(origin);
    rotate(degrees);
    // Points are scaled first, then turned, then moved. The qualified name is needed because the
    // parameter hides the method.
    QPainter::scale(scale, scale);
    paint();
    restore();
}

void Canvas::box(const QRectF& box, const Ink& ink, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    fillPath(path, ink);
}

void Canvas::oval(QPointF centre, double radiusX, double radiusY, const Ink& ink)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    fillPath(path, ink);
}

void Canvas::polygon(const QPolygonF& corners, const Ink& ink)
{
    QPainterPath path;
    // With the winding rule, corners that run round an area twice in one direction leave no hole
    // in it.
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(corners);
    fillPath(path, ink);
}

void Canvas::stroke(const QPainterPath& path, double width, const Ink& ink)
{
    strokePath(path, QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::line(QPointF from, QPointF to, double width, const Ink& ink)
{
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, width, ink);
}

void Canvas::glow(QPointF centre, double radiusX, double radiusY, const QColor& color)
{
    QRadialGradient gradient(0.5, 0.5, 0.5);
    // The gradient is measured in shares of the shape's bounding box, so it stretches with an
    // oval. Its alpha falls with the square of the distance left to the rim: half way out, a
    // quarter remains.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    for (int step = 0; step <= 8; ++step)
        gradient.setColorAt(step / 8.0, thinned(color, color.alphaF() * std::pow(1 - step / 8.0, 2)));
    oval(centre, radiusX, radiusY, gradient);
}

void Canvas::figure(const QString& name, const QRectF& box)
{
    QSvgRenderer renderer(":/sample/figures/" + name + ".svg");
    if (!renderer.isValid())
        throw std::runtime_error("No such figure: " + name.toStdString());
    renderer.render(this, box);
}

void Canvas::grain()
{
    // Made once, at first use, and shared by all canvases; the language makes this initialisation
    // safe across threads.
    static const QImage tile = makeGrain();
    // Its size is fixed in pixels, not in the canvas's units.
    const QRectF pixels = transform().mapRect(bounds());
    save();
    // The tile is laid in device pixels, so the area had to be mapped while the canvas's transform
    // still applied. The clip of an inset stays in force.
    resetTransform();
    fillRect(pixels, tile);
    restore();
}

void Canvas::text(const QRectF& box, const QString& text, const Type& type, int flags)
{
    setFont(type.font());
    setPen(type.color);
    drawText(box, flags | Qt::TextDontClip, text);
}

void Canvas::column(QPointF top, const QString& text, const Type& type)
{
    QRectF cell(top.x() - type.size / 2.0, top.y(), type.size, type.size);
    for (const QChar character : text) {
        // The tracking is left out of the type because here it is the gap between cells: size 40
        // and tracking 10 step down by 50.
        this->text(cell, character, {type.face, type.size, type.color}, Qt::AlignCenter);
        cell.translate(0, type.size + type.tracking);
    }
}

// The curve does not reach the middle point: half way along, it is at (from + 2 * towards + to) /
// 4.
QPainterPath arc(QPointF from, QPointF towards, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(towards, to);
    return path;
}

} // namespace quillo::sample
