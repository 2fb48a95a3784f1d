/*
 * Assembles an uncompressed SWF file from characters and a main timeline. Each character passes
 * through define(), which numbers it and appends its tag to _definitions; timelines then refer to
 * it by that number. bytes() puts the definitions in front of the main timeline's frames, so a
 * character is known before a frame shows it. Lengths are given in pixels and stored in twips.
 */
#include "publishing/swf/SwfMovie.h"

#include <QtEndian>

namespace quillo::publishing {

namespace {

enum Tag {
    DefineButton = 7,
    SetBackgroundColor = 9,
    DefineSound = 14,
    DefineShape3 = 32,
    DefineBitsLossless2 = 36,
    DefineSprite = 39,
    FileAttributes = 69,
};
enum Fill { Solid = 0x00, ClippedBitmap = 0x41 };

constexpr int version = 8;

QPainterPath outlineOf(const QRectF& box)
{
    QPainterPath outline;
    outline.addRect(box);
    return outline;
}

QByteArray deflated(const QByteArray& bytes)
{
    // Qt puts the length in front of the zlib stream.
    return qCompress(bytes).mid(4);
}

/// Straight edges around an area that has the shape's first fill.
void writeContour(SwfBytes& shape, const QPolygon& corners)
{
    // Six flag bits: a move to an absolute position and a choice of fill, without a change of line
    // style.
    constexpr int moveAndSetFill = 0b000101;
    constexpr int straightEdge = 0b11;
    // Starting at the last corner closes the contour whether or not the polygon repeats its first
    // one; a repeated corner gives an empty step, which is skipped. There must be at least one
    // corner.
    QPoint pen = corners.last();
    shape.bits(moveAndSetFill, 6).numbers(5, {pen.x(), pen.y()}).bits(1, 1);
    for (const QPoint& corner : corners) {
        const QPoint step = corner - std::exchange(pen, corner);
        if (step.isNull())
            continue;
        // The format stores the width less 2 in 4 bits, which works because widthOf() never
        // returns less than 2. The largest width is 17, so a step may span at most 65535 twips.
        const int width = SwfBytes::widthOf({step.x(), step.y()});
        shape.bits(straightEdge, 2).bits(width - 2, 4).bits(1, 1).bits(step.x(), width).bits(step.y(), width);
    }
}

} // namespace

SwfMovie::SwfMovie(QSize size, const QColor& background, int framesPerSecond)
    : _size(size)
    , _framesPerSecond(framesPerSecond)
{
    // Asking for the network leaves it to the player, not the file, to keep an animation away from it.
    constexpr int useNetwork = 0x01;
    // From version 8 on, the file attributes have to be the first tag of the file.
    _definitions.tag(FileAttributes, SwfBytes().u32(useNetwork))
        .tag(SetBackgroundColor, SwfBytes().rgb(background));
}

int SwfMovie::addShape(const QPainterPath& outline, const QColor& color)
{
    return defineShape(outline, SwfBytes().u8(Solid).rgb(color).u8(color.alpha()));
}

int SwfMovie::addRectangle(const QRectF& box, const QColor& color)
{
    return addShape(outlineOf(box), color);
}

int SwfMovie::addPicture(const QImage& image, const QRectF& box)
{
    constexpr int argb = 5;
    const QImage source = image.convertedTo(QImage::Format_ARGB32_Premultiplied);
    QByteArray pixels(source.sizeInBytes(), Qt::Uninitialized);
    // The format wants premultiplied pixels as bytes in the order alpha, red, green, blue. Rows of
    // 32-bit pixels have no padding, so they convert as one run.
    qToBigEndian<QRgb>(source.constBits(), source.width() * source.height(), pixels.data());
    const int bitmap =
        define(DefineBitsLossless2,
               SwfBytes().u8(argb).u16(image.width()).u16(image.height()).raw(deflated(pixels)));

    // Maps image pixels to twips: 100 pixels over a box 50 wide give 20 * 50 / 100 = 10 twips
    // each. The offset stays in pixels because matrix() converts it.
    const QTransform placement(twipsPerPixel * box.width() / image.width(), 0, 0,
                               twipsPerPixel * box.height() / image.height(), box.x(), box.y());
    return defineShape(outlineOf(box), SwfBytes().u8(ClippedBitmap).u16(bitmap).matrix(placement));
}

int SwfMovie::addClip(const SwfTimeline& timeline)
{
    return define(DefineSprite, SwfBytes().raw(timeline.bytes()));
}

int SwfMovie::addButton(int shape, const QByteArray& actions)
{
    constexpr int everyState = 0x0F;
    // The character stands at depth 1. The first zero ends the list of button records, the second
    // the actions.
    return define(DefineButton,
                  SwfBytes().u8(everyState).u16(shape).u16(1).matrix({}).u8(0).raw(actions).u8(0));
}

int SwfMovie::addSound(const Samples& samples)
{
    constexpr int plainMono16BitAt44kHz = 0b0011'11'1'0;
    SwfBytes body;
    body.u8(plainMono16BitAt44kHz).u32(samples.size());
    // Without the clamp a louder sample would wrap: 2.0 would become 65534, which reads as -2 in
    // 16 bits.
    for (const float sample : samples)
        body.u16(qRound(std::clamp(sample, -1.0F, 1.0F) * 0x7FFF));
    return define(DefineSound, body);
}

QByteArray SwfMovie::bytes() const
{
    constexpr int headerSize = 8;
    SwfBytes body;
    // The rate is 8.8 fixed point, so 24 becomes 0x1800. The timeline's bytes begin with the frame
    // count, which completes the header.
    body.rectangle(QRectF({}, _size)).u16(_framesPerSecond << 8).raw(_timeline.bytes(_definitions));
    return SwfBytes().raw("FWS").u8(version).u32(headerSize + body.data().size()).raw(body.data()).data();
}

int SwfMovie::define(int tag, const SwfBytes& body)
{
    _definitions.tag(tag, SwfBytes().u16(++_lastId).raw(body.data()));
    return _lastId;
}

int SwfMovie::defineShape(const QPainterPath& outline, const SwfBytes& fill)
{
    // One fill and no line style, so an index takes one bit and none.
    SwfBytes shape;
    shape.rectangle(outline.boundingRect()).u8(1).raw(fill.data()).u8(0).bits(1, 4).bits(0, 4);
    // Scaling comes before the curves are flattened and rounded, so the corners are exact to a
    // twip, not just to a pixel.
    const QList<QPolygonF> contours =
        outline.toSubpathPolygons(QTransform::fromScale(twipsPerPixel, twipsPerPixel));
    for (const QPolygonF& contour : contours)
        writeContour(shape, contour.toPolygon());
    // Six zero bits end the list of edges.
    return define(DefineShape3, shape.bits(0, 6));
}

} // namespace quillo::publishing
