#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QTransform>

namespace quillo::publishing {

constexpr int twipsPerPixel = 20;

/// Builds the byte and bit fields of which an SWF file consists. A byte field starts on a fresh byte.
class SwfBytes {
public:
    SwfBytes& u8(int value);
    SwfBytes& u16(int value);
    SwfBytes& u32(quint32 value);
    SwfBytes& raw(const QByteArray& bytes);
    SwfBytes& string(const QString& text);
    SwfBytes& rgb(const QColor& color);
    SwfBytes& tag(int code, const SwfBytes& body);

    SwfBytes& bits(int value, int count);
    /// The width that the values need, in widthBits bits; then each value in that width.
    SwfBytes& numbers(int widthBits, std::initializer_list<int> values);
    SwfBytes& rectangle(const QRectF& pixels);
    SwfBytes& matrix(const QTransform& transform);

    /// How many bits hold each of the values with its sign.
    static int widthOf(std::initializer_list<int> values);

    const QByteArray& data() const { return _data; }

private:
    QByteArray _data;
    int _freeBits = 0;
};

} // namespace quillo::publishing
