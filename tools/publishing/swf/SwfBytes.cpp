/*
 * Appends little-endian byte fields, and bit fields with the highest bit first, to one growing
 * array. Byte fields all end in raw(), which gives up the unused bits of the last byte, so that
 * the next bit field starts a new one. Successive bit fields share bytes.
 */
#include "publishing/swf/SwfBytes.h"

#include <bit>

namespace quillo::publishing {

namespace {

int twips(double pixels)
{
    return qRound(pixels * twipsPerPixel);
}

int fixed(double value)
{
    return qRound(value * 0x10000);
}

} // namespace

SwfBytes& SwfBytes::u8(int value)
{
    return raw(QByteArray(1, char(value)));
}

SwfBytes& SwfBytes::u16(int value)
{
    return u8(value).u8(value >> 8);
}

SwfBytes& SwfBytes::u32(quint32 value)
{
    return u16(int(value & 0xFFFF)).u16(int(value >> 16));
}

SwfBytes& SwfBytes::raw(const QByteArray& bytes)
{
    _data += bytes;
    _freeBits = 0;
    return *this;
}

SwfBytes& SwfBytes::string(const QString& text)
{
    return raw(text.toUtf8()).u8(0);
}

SwfBytes& SwfBytes::rgb(const QColor& color)
{
    return u8(color.red()).u8(color.green()).u8(color.blue());
}

// An empty body takes the short header, code and length 0 in 16 bits: code 1 becomes 0x0040. Any
// other body gets the marker 0x3F and a 32-bit length.
SwfBytes& SwfBytes::tag(int code, const SwfBytes& body)
{
    constexpr int longForm = 0x3F;
    if (body._data.isEmpty())
        return u16(code << 6);
    return u16(code << 6 | longForm).u32(body._data.size()).raw(body._data);
}

SwfBytes& SwfBytes::bits(int value, int count)
{
    while (count-- > 0) {
        if (_freeBits == 0) {
            _data += '\0';
            _freeBits = 8;
        }
        // On a fresh byte, bits(5, 3) sets 0x80 and 0x20 and leaves 5 bits free.
        _data.back() |= char((value >> count & 1) << --_freeBits);
    }
    return *this;
}

SwfBytes& SwfBytes::numbers(int widthBits, std::initializer_list<int> values)
{
    const int width = widthOf(values);
    bits(width, widthBits);
    for (const int value : values)
        bits(value, width);
    return *this;
}

SwfBytes& SwfBytes::rectangle(const QRectF& pixels)
{
    // numbers() does not align by itself, so the rest of a started byte is given up here.
    _freeBits = 0;
    return numbers(
        5, {twips(pixels.left()), twips(pixels.right()), twips(pixels.top()), twips(pixels.bottom())});
}

SwfBytes& SwfBytes::matrix(const QTransform& transform)
{
    _freeBits = 0;
    bits(1, 1).numbers(5, {fixed(transform.m11()), fixed(transform.m22())});
    bits(1, 1).numbers(5, {fixed(transform.m12()), fixed(transform.m21())});
    return numbers(5, {twips(transform.dx()), twips(transform.dy())});
}

// Starting from 1 keeps the result at 2 or more, even for zeros. {5, -3} gives 1 | 5 | 3 = 7,
// which takes 3 bits, and 1 more for the sign.
int SwfBytes::widthOf(std::initializer_list<int> values)
{
    unsigned magnitudes = 1;
    for (const int value : values)
        magnitudes |= std::abs(value);
    return int(std::bit_width(magnitudes)) + 1;
}

} // namespace quillo::publishing
