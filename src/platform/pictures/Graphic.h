#pragma once

#include "pictures/Picture.h"

namespace quillo {

/// One of the theme's vector pictures, by folder and name: "assets/graphics/arrowLeft". Without a size it
/// takes that of its view box.
class Graphic : public quillo::Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    using Picture::Picture;
    explicit Graphic(const QString& name, QQuickItem* parent = nullptr);

    const QString& name() const { return _name; }
    void setName(const QString& name);

signals:
    void nameChanged();

private:
    QString _name;
};

} // namespace quillo
