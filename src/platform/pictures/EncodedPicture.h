#pragma once

#include "pictures/PictureSource.h"

class QIODevice;

namespace quillo {

/// A JPEG, PNG, GIF or BMP picture, of which only the header has been read. It is decoded at the size shown,
/// and never beyond its own resolution.
class EncodedPicture : public PictureSource {
public:
    /// Null for what is missing, is no such picture, or claims a size that cannot be decoded safely.
    static PictureSourcePtr fromFile(const QString& path);
    static PictureSourcePtr fromBytes(const QByteArray& bytes);

    QSizeF naturalSize() const override { return _size; }
    bool isOpaque() const override { return _opaque; }
    QImage render(const PixelGrid& grid) const override;
    Placement place(const QRectF& rect, qreal devicePixelRatio) const override;

private:
    EncodedPicture(const QString& key, QString path, QByteArray bytes);

    static PictureSourcePtr withHeader(EncodedPicture picture);
    std::unique_ptr<QIODevice> open() const;

    QString _path;
    QByteArray _bytes;
    QByteArray _format;
    QSize _size;
    bool _opaque = false;
};

} // namespace quillo
