/*
 * Turns a theme picture's name into a vector picture and draws it for whatever pixel grid is asked
 * for. The name leads to a shared SvgPicture, which reads the view box size once, when it is made.
 */
#include "pictures/Graphic.h"

#include "controls/ThemeFiles.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quillo {

namespace {

class SvgPicture : public PictureSource {
public:
    explicit SvgPicture(const QString& path)
        : PictureSource(path)
        , _size(QSvgRenderer(path).viewBoxF().size())
    {
    }

    QSizeF naturalSize() const override { return _size; }
    bool isQuick() const override { return true; }

    QImage render(const PixelGrid& grid) const override
    {
        QImage bitmap = transparentBitmap(grid.size);
        QPainter painter(&bitmap);
        // A renderer of its own for each call lets several workers draw the same picture at once.
        QSvgRenderer(key()).render(&painter, grid.box);
        return bitmap;
    }

private:
    QSizeF _size;
};

PictureSourcePtr pictureNamed(const QString& name)
{
    // Pictures stay here until the process ends. The map has no lock, so callers must keep to one
    // thread.
    static QHash<QString, PictureSourcePtr> pictures;
    PictureSourcePtr& picture = pictures[name];
    if (!picture)
        picture = std::make_shared<SvgPicture>(themeFile(name + ".svg"));
    return picture;
}

} // namespace

Graphic::Graphic(const QString& name, QQuickItem* parent)
    : Picture(parent)
{
    setName(name);
}

void Graphic::setName(const QString& name)
{
    if (name == _name)
        return;
    _name = name;
    setPicture(name.isEmpty() ? nullptr : pictureNamed(name));
    emit nameChanged();
}

} // namespace quillo
